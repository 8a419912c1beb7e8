#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string_view>
#include <string>
#include <vector>

#include "ClassKeeping.h"
#include "ClassProtocol.h"
#include "Classroom.h"
#include "HttpServer.h"
#include "PageWaits.h"
#include "RecordQueue.h"
#include "RoundKeeper.h"

class TControl;

// The class on the school's network: the server on the addresses given, every request
// answered by the class on the UI thread (the pictures' thread), the pages' waits for the
// class's end, and each counted marking kept through the records' queue. Made and ended
// on the UI thread, before the window that it runs on goes.
class TClassService {
 public:
  struct TOptions {
    // Listened on; 0.0.0.0 stands for every address of the machine.
    std::vector<std::string> Addresses;
    unsigned short Port = kClassPort;
    THttpLimits Limits;
    // How long a page's wait for the class's end is held before it is answered "open".
    std::chrono::milliseconds WaitBound{20'000};
  };

  // `context`: a window of the UI thread, which outlives the service.
  TClassService(const TControl& context, std::unique_ptr<TClassroom> classroom, const TRoundKeeper& keeper,
                TOptions options);
  // Stops serving without ending the class, and keeps the rounds still to keep waiting.
  ~TClassService();
  TClassService(const TClassService&) = delete;
  TClassService& operator=(const TClassService&) = delete;

  // Listens and serves; "" when it does, else why not, as one English line.
  std::string Start();
  // What a pupil opens: "http://192.168.1.23:8080/k7m2p9x3/", one for each address served.
  std::vector<std::string> JoinAddresses() const;
  TClassroom& Class() { return *FClassroom; }
  // The class folder: it holds the class list and takes the rounds.
  const std::filesystem::path& Folder() const { return FKeeper->Store().Folder(); }
  // Whether `pass` holds a seat now; from any thread (the transport's bounds per pass).
  bool HoldsPass(std::string_view pass) const;
  // How many pages wait to hear that the class is over; from any thread.
  std::size_t PagesWaiting() const { return FWaits.Waiting(); }

  // Stops serving; `endClass`: the pages are told first that the class is over. Else they
  // find the server gone, as on a dropped network, and the class is taken up again by
  // the next service on the same class folder the same day.
  void StopServing(bool endClass = true);
  // The class is over: nothing is kept to take it up again.
  void ForgetClass();
  // Whether every round marked has left the queue: kept in the folder or where it waits.
  bool AllRoundsKept() const { return FQueue.Idle(); }
  // The rounds still to keep, kept waiting for the class folder instead; what could not be
  // kept anywhere, as one English line (empty when all were).
  std::string KeepRestWaiting(std::chrono::milliseconds waited);
  // StopServing, then the rounds still to keep kept within `bound`, or waiting, and the
  // class forgotten. Whether every round was kept somewhere; `why` says what was not.
  bool Stop(std::chrono::milliseconds bound, std::string* why = nullptr);

  // What became of a round on its way to the class folder, on the UI thread.
  std::function<void(const TRoundKeeper::TKept& kept)> OnKept;

 private:
  struct TAlive;
  void TakePasses();
  // What it takes to take up the class again, on the local disk, the user's alone.
  void KeepClass();
  const TControl& FContext;
  std::unique_ptr<TClassroom> FClassroom;
  TClassProtocol FProtocol;
  std::shared_ptr<const TRoundKeeper> FKeeper;
  TOptions FOptions;
  std::shared_ptr<TAlive> FAlive;
  std::vector<unsigned short> FPorts;
  TRecordQueue FQueue;
  TPageWaits FWaits;
  mutable std::mutex FPassesMutex;
  std::set<std::string, std::less<>> FPasses;
  TClassKeeping FKeeping;
  // Said once: the class cannot be taken up again after a restart.
  std::atomic<bool> FToldNotKept = false;
  // Last: its thread ends before the rest goes.
  std::unique_ptr<THttpServer> FServer;
};
