#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// What is kept of a class to take it up again, written on a thread of its own: only the
// latest text given, whole or not at all (0600, in a folder of 0700), so that the pages'
// changes that come while one write is synced are all kept by the next. What waits for
// the writes (a page's answer) goes on once every text given before it is on the disk.
class TClassKeeping {
 public:
  explicit TClassKeeping(std::filesystem::path file);
  // Writes what was given last, then stops.
  ~TClassKeeping();
  TClassKeeping(const TClassKeeping&) = delete;
  TClassKeeping& operator=(const TClassKeeping&) = delete;

  void Keep(std::string text);
  // Runs `then` once every text given so far is written (or could not be): at once when
  // none waits, else on the writer's thread.
  void AfterKept(std::function<void()> then);
  // The class is over: the file is removed, and nothing given before or after is written.
  void Forget();
  // Why a write failed, as one English line; on the writer's thread.
  std::function<void(const std::string& why)> OnFailure;

 private:
  void Work();

  const std::filesystem::path FFile;
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::string FText;
  // Texts given, and of them written; what waits for which.
  std::uint64_t FGiven = 0;
  std::uint64_t FWritten = 0;
  std::vector<std::pair<std::uint64_t, std::function<void()>>> FWaiting;
  bool FWriting = false;
  bool FStopping = false;
  bool FForgotten = false;
  std::thread FThread;
};
