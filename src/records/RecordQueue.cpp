/*
 * Keeps rounds on a thread of its own, one at a time and in the order added. A round that only
 * reached a waiting place leaves the queue, and its keeper is asked again later to send it on; one
 * kept nowhere stays first. FMutex guards the shared state and is let go during file work, while
 * FChanged wakes both the thread and those waiting for an empty queue.
 */
#include "RecordQueue.h"

#include <utility>

#include "OneLine.h"

// Work may run before this constructor returns, so whatever it uses has to be declared before
// FThread: members are initialised in declaration order, not in this list's.
TRecordQueue::TRecordQueue(TOnKept onKept, std::chrono::milliseconds retryPause)
    : FOnKept(std::move(onKept)), FRetryPause(retryPause), FThread([this] { Work(); }) {}

// Rounds not yet begun go to their waiting place first; the join then lets a write in progress
// finish.
TRecordQueue::~TRecordQueue() {
  KeepRestWaiting();
  {
    const std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FChanged.notify_all();
  FThread.join();
}

void TRecordQueue::Add(std::shared_ptr<const TRoundKeeper> keeper, TRoundRecord record, std::string name) {
  {
    const std::lock_guard lock(FMutex);
    FEntries.push_back({std::move(keeper), std::move(record), std::move(name)});
  }
  FChanged.notify_all();
}

bool TRecordQueue::Idle() const {
  const std::lock_guard lock(FMutex);
  return FEntries.empty();
}

bool TRecordQueue::WaitIdle(std::chrono::milliseconds bound) const {
  std::unique_lock lock(FMutex);
  return FChanged.wait_for(lock, bound, [this] { return FEntries.empty(); });
}

void TRecordQueue::SetBeforeKeeping(std::function<void()> hook) {
  const std::lock_guard lock(FMutex);
  FBeforeKeeping = std::move(hook);
}

TRecordQueue::TSpilled TRecordQueue::KeepRestWaiting() {
  std::deque<TEntry> rest;
  {
    const std::lock_guard lock(FMutex);
    // The first entry, while it is being written, is the thread's to finish.
    const auto begun = FEntries.begin() + (FWriting && !FEntries.empty() ? 1 : 0);
    rest.assign(std::make_move_iterator(begun), std::make_move_iterator(FEntries.end()));
    FEntries.erase(begun, FEntries.end());
  }
  FChanged.notify_all();
  TSpilled spilled;
  for (const TEntry& entry : rest) {
    ++spilled.Rounds;
    const TRoundKeeper::TKept kept = entry.Keeper->KeepWaiting(entry.Record, entry.Name);
    if (kept.InPlace || kept.Waiting) continue;
    // The first failure's reason stands for them all.
    if (spilled.NotKept++ == 0) spilled.Why = kept.Why;
  }
  return spilled;
}

void TRecordQueue::Work() {
  std::unique_lock lock(FMutex);
  while (!FStopping) {
    if (FEntries.empty()) {
      RetryWaiting(lock);
      continue;
    }
    FWriting = true;
    // Copied, since others may change the queue once the lock is let go.
    const std::shared_ptr<const TRoundKeeper> keeper = FEntries.front().Keeper;
    const TRoundRecord record = FEntries.front().Record;
    const std::string name = FEntries.front().Name;
    const std::function<void()> beforeKeeping = FBeforeKeeping;
    lock.unlock();
    if (beforeKeeping) beforeKeeping();
    const TRoundKeeper::TKept kept = keeper->Record(record, name);
    // Called without the lock, so it may use the queue itself; the round is still queued, so the
    // queue isn't idle until this returns.
    if (FOnKept) FOnKept(kept);
    lock.lock();
    FWriting = false;
    const bool left = kept.InPlace || kept.Waiting;
    if (left) {
      // Still the round just written: Add appends at the back, and KeepRestWaiting spares the
      // first entry while FWriting is set.
      FEntries.pop_front();
      if (kept.Waiting) {
        FWaitingFor = keeper;
        FRetryAt = std::chrono::steady_clock::now() + FRetryPause;
      } else if (keeper == FWaitingFor) {
        FWaitingFor.reset();  // the class folder took the round and those that waited
      }
      FChanged.notify_all();
    } else {
      // Kept nowhere: the round stays first, and is tried again after a pause.
      FChanged.wait_for(lock, FRetryPause, [this] { return FStopping; });
    }
  }
}

// Enters and leaves with the lock held. A new round or a stop ends the wait early, so SendWaiting
// runs only if the queue is still empty at FRetryAt.
void TRecordQueue::RetryWaiting(std::unique_lock<std::mutex>& lock) {
  const auto added = [this] { return FStopping || !FEntries.empty(); };
  if (!FWaitingFor) {
    FChanged.wait(lock, added);
    return;
  }
  if (FChanged.wait_until(lock, FRetryAt, added)) return;
  const std::shared_ptr<const TRoundKeeper> keeper = FWaitingFor;
  lock.unlock();
  const bool sent = keeper->SendWaiting();
  lock.lock();
  if (sent && FWaitingFor == keeper) FWaitingFor.reset();
  else FRetryAt = std::chrono::steady_clock::now() + FRetryPause;
}

// With 5 rounds spilled and 1 of them not kept, the text says that 4 wait and 1 is kept nowhere.
std::string SpilledWhy(const TRoundKeeper& keeper, std::chrono::milliseconds bound, const TRecordQueue::TSpilled& spilled) {
  const std::optional<std::filesystem::path> waiting = keeper.WaitingFolder();
  return OneLine(keeper.Store().Folder().string()) + " took no round for " + std::to_string(bound.count()) +
         " ms; the rounds not kept (" + std::to_string(spilled.Rounds - spilled.NotKept) + ") wait in " +
         OneLine((waiting ? *waiting : keeper.Store().Folder()).string()) +
         (spilled.NotKept ? "; " + std::to_string(spilled.NotKept) + " kept nowhere: " + spilled.Why : "");
}
