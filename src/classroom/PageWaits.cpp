/*
 * Queues the responders of waiting pages, each with its deadline. One thread answers those whose
 * deadline has passed, and Close answers the rest. The queue and the closed flag are shared under
 * the mutex, but responders are called with it released, so one that calls Add again does not
 * deadlock.
 */
#include "PageWaits.h"

#include <vector>

namespace {

THttpResponse Standing(bool open) {
  return {200, "application/json; charset=utf-8", open ? R"({"open":true})" : R"({"open":false})"};
}

}  // namespace

// FThread is declared last, so the mutex, the queue and the flag exist before the thread reads
// them.
TPageWaits::TPageWaits(std::chrono::milliseconds bound) : FBound(bound), FThread([this] { AnswerExpired(); }) {}

TPageWaits::~TPageWaits() {
  Close();
  FThread.join();
}

std::size_t TPageWaits::Waiting() const {
  const std::lock_guard lock(FMutex);
  return FWaits.size();
}

void TPageWaits::Add(THttpRespond respond) {
  std::unique_lock lock(FMutex);
  if (FClosed) {
    lock.unlock();
    respond(Standing(false));
    return;
  }
  FWaits.emplace_back(std::chrono::steady_clock::now() + FBound, std::move(respond));
  FChanged.notify_all();
}

void TPageWaits::Close() {
  std::deque<std::pair<std::chrono::steady_clock::time_point, THttpRespond>> waiting;
  {
    std::lock_guard lock(FMutex);
    FClosed = true;
    // Swapping under the lock gives each responder to either this call or the thread, so none is
    // answered twice.
    waiting.swap(FWaits);
    FChanged.notify_all();
  }
  for (auto& wait : waiting) wait.second(Standing(false));
}

// Waits are added in the order they expire.
void TPageWaits::AnswerExpired() {
  std::unique_lock lock(FMutex);
  while (!FClosed) {
    if (FWaits.empty()) {
      FChanged.wait(lock);
      continue;
    }
    const auto until = FWaits.front().first;
    if (std::chrono::steady_clock::now() < until) {
      FChanged.wait_until(lock, until);
      continue;
    }
    std::vector<THttpRespond> expired;
    while (!FWaits.empty() && FWaits.front().first <= std::chrono::steady_clock::now()) {
      expired.push_back(std::move(FWaits.front().second));
      FWaits.pop_front();
    }
    lock.unlock();
    for (auto& respond : expired) respond(Standing(true));
    lock.lock();
  }
}
