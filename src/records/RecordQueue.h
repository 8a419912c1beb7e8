#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RoundKeeper.h"
#include "RoundRecord.h"

// Keeps a window's rounds on a thread of its own, in the order they came: a class folder
// on a stalled share blocks a file call for a minute or more, and the pupil must not wait
// for it. A round that the class folder refuses waits in the user's own folder (see
// TRoundKeeper), and the queue brings the waiting rounds there again and again while it
// is idle; a round that can be kept nowhere is tried again after a pause.
class TRecordQueue {
 public:
  // What became of a round that left the queue, or of a try that failed everywhere
  // (then the round stays first in the queue). Called on the queue's thread.
  using TOnKept = std::function<void(const TRoundKeeper::TKept& kept)>;
  explicit TRecordQueue(TOnKept onKept = {}, std::chrono::milliseconds retryPause = std::chrono::seconds(5));
  // Stops after the round being written; the rounds not begun are kept waiting first.
  ~TRecordQueue();
  TRecordQueue(const TRecordQueue&) = delete;
  TRecordQueue& operator=(const TRecordQueue&) = delete;

  // Takes the round at once; it is kept through `keeper` in its turn, under `name`
  // wherever it goes.
  void Add(std::shared_ptr<const TRoundKeeper> keeper, TRoundRecord record, std::string name = NewRecordFileName());
  // Whether every round added has left the queue.
  bool Idle() const;
  // Waits until the queue is idle, at most `bound`; whether it is.
  bool WaitIdle(std::chrono::milliseconds bound) const;

  // The rounds not begun, kept where they wait for their class folder instead (a local
  // folder), and taken out of the queue; the round being written stays with the thread.
  struct TSpilled {
    int Rounds = 0;   // taken out
    int NotKept = 0;  // of them, kept nowhere
    std::string Why;  // the first reason, as one English line
  };
  TSpilled KeepRestWaiting();

  // Runs on the queue's thread before each try to keep a round: lets a test stall the
  // writing as a stalled share would. Set before the first round is added.
  void SetBeforeKeeping(std::function<void()> hook);

 private:
  struct TEntry {
    std::shared_ptr<const TRoundKeeper> Keeper;
    TRoundRecord Record;
    std::string Name;
  };
  void Work();
  // Sends what waits for the class folder once the pause after the last try has passed.
  void RetryWaiting(std::unique_lock<std::mutex>& lock);

  const TOnKept FOnKept;
  const std::chrono::milliseconds FRetryPause;
  std::function<void()> FBeforeKeeping;
  mutable std::mutex FMutex;
  mutable std::condition_variable FChanged;
  std::deque<TEntry> FEntries;
  bool FWriting = false;  // the first entry is being kept, unlocked
  bool FStopping = false;
  // The keeper whose class folder has rounds waiting, and when to try it again.
  std::shared_ptr<const TRoundKeeper> FWaitingFor;
  std::chrono::steady_clock::time_point FRetryAt;
  std::thread FThread;
};

// What a window tells when it could not wait longer than `bound` for its rounds, which
// then wait for their class folder, or were kept nowhere: one English line.
std::string SpilledWhy(const TRoundKeeper& keeper, std::chrono::milliseconds bound, const TRecordQueue::TSpilled& spilled);
