#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// Holds a thread that passes it until the test opens it, as a stalled share holds a file
// call (for a minute at most, so that a thread of the test's own held there shows as a slow
// test rather than a hung one); counts the threads that reached it.
class TGate {
 public:
  void Pass() {
    std::unique_lock lock(FMutex);
    ++FReached;
    FChanged.notify_all();
    FChanged.wait_for(lock, std::chrono::minutes(1), [this] { return FOpen; });
  }
  void Open() {
    const std::lock_guard lock(FMutex);
    FOpen = true;
    FChanged.notify_all();
  }
  bool WaitReached(int times, std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    std::unique_lock lock(FMutex);
    return FChanged.wait_for(lock, bound, [&] { return FReached >= times; });
  }
  int Reached() {
    const std::lock_guard lock(FMutex);
    return FReached;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  bool FOpen = false;
  int FReached = 0;
};

// Opens the gate when the test's scope ends, however it ends, so that a writer held there
// can finish and its thread be joined.
class TOpenAtEnd {
 public:
  explicit TOpenAtEnd(TGate& gate) : FGate(gate) {}
  ~TOpenAtEnd() { FGate.Open(); }
  TOpenAtEnd(const TOpenAtEnd&) = delete;
  TOpenAtEnd& operator=(const TOpenAtEnd&) = delete;

 private:
  TGate& FGate;
};
