#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "HttpExchange.h"

// The pupils' pages waiting to hear that the class is over: each wait is answered "open"
// after a while (so that a page knows the server is there), and every one "closed" when
// the class ends. Callable from any thread.
class TPageWaits {
 public:
  explicit TPageWaits(std::chrono::milliseconds bound);
  // Answers every wait as closed first.
  ~TPageWaits();
  TPageWaits(const TPageWaits&) = delete;
  TPageWaits& operator=(const TPageWaits&) = delete;

  void Add(THttpRespond respond);
  // How many pages wait now.
  std::size_t Waiting() const;
  // Every wait, now and later, is answered "closed".
  void Close();

 private:
  void AnswerExpired();

  const std::chrono::milliseconds FBound;
  mutable std::mutex FMutex;
  std::condition_variable FChanged;
  std::deque<std::pair<std::chrono::steady_clock::time_point, THttpRespond>> FWaits;
  bool FClosed = false;
  std::thread FThread;
};
