/*
 * Writes the newest text to one file on a thread of its own, so that callers of Keep do not wait
 * for the disk. FGiven counts the texts handed in and FWritten how far the writing has come, both
 * under FMutex along with the waiting callbacks; equal counts mean nothing is due.
 */
#include "ClassKeeping.h"

#include <system_error>
#include <utility>

#include "OneLine.h"
#include "PrivateFolder.h"
#include "ReplaceFile.h"

TClassKeeping::TClassKeeping(std::filesystem::path file)
    : FFile(std::move(file)), FThread([this] { Work(); }) {
  RemoveLeftTemporaries(FFile);
}

TClassKeeping::~TClassKeeping() {
  {
    const std::lock_guard lock(FMutex);
    FStopping = true;
  }
  FChanged.notify_all();
  FThread.join();
}

void TClassKeeping::Keep(std::string text) {
  {
    const std::lock_guard lock(FMutex);
    if (FForgotten) return;
    // An unwritten text is replaced: if texts 4 and 5 arrive while 3 is being written, 4 is
    // skipped and the write of 5 releases the callbacks waiting for either.
    FText = std::move(text);
    ++FGiven;
  }
  FChanged.notify_all();
}

void TClassKeeping::AfterKept(std::function<void()> then) {
  {
    std::lock_guard lock(FMutex);
    if (FWritten < FGiven) {
      FWaiting.emplace_back(FGiven, std::move(then));
      return;
    }
  }
  then();
}

void TClassKeeping::Forget() {
  std::vector<std::pair<std::uint64_t, std::function<void()>>> waiting;
  {
    std::unique_lock lock(FMutex);
    // A write under way could put the file back after its removal, so it is waited out.
    FChanged.wait(lock, [this] { return !FWriting; });
    FForgotten = true;
    FWritten = FGiven;
    waiting.swap(FWaiting);
    std::error_code gone;
    std::filesystem::remove(FFile, gone);
    RemoveLeftTemporaries(FFile);
  }
  for (auto& [given, then] : waiting) then();
}

void TClassKeeping::Work() {
  std::unique_lock lock(FMutex);
  for (;;) {
    FChanged.wait(lock, [this] { return FStopping || FWritten < FGiven; });
    // When stopping, a text still due is written first.
    if (FWritten == FGiven) return;
    const std::uint64_t given = FGiven;
    const std::string text = std::move(FText);
    FWriting = true;
    lock.unlock();
    std::string why;
    if (const int error = MakePrivateFolders(FFile.parent_path()); error != 0)
      why = "cannot make " + OneLine(FFile.parent_path().string()) + ": " +
            std::generic_category().message(error);
    else why = ReplaceFileWhole(FFile, text, 0600);
    // Called on the writing thread without the lock; it must not call Forget, which would wait for
    // this same write to end.
    if (!why.empty() && OnFailure) OnFailure(why);
    lock.lock();
    FWriting = false;
    FWritten = given;
    std::vector<std::function<void()>> done;
    std::erase_if(FWaiting, [&](auto& waiting) {
      if (waiting.first > FWritten) return false;
      done.push_back(std::move(waiting.second));
      return true;
    });
    FChanged.notify_all();
    lock.unlock();
    // Run unlocked, since a callback may call Keep or AfterKept, which take FMutex.
    for (const auto& then : done) then();
    lock.lock();
  }
}
