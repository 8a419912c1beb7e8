/*
 * Runs each load on its own thread and brings its results to the view as functions posted to the
 * UI thread. Each load keeps the generation it started with; Stop raises the current one, so
 * whatever an older load still posts does nothing. The Stopped flag ends the reading itself, and
 * Done tells when a thread can be joined without a long wait.
 */
#include "FolderLoader.h"

#include <chrono>
#include <utility>

TFolderLoader::TFolderLoader(TPost post, THandlers handlers)
    : FPost(std::move(post)), FHandlers(std::move(handlers)) {}

TFolderLoader::~TFolderLoader() {
  // Must come before the joins, which would otherwise wait for whole folders to be read.
  Stop();
  for (const auto& job : FJobs) job->Thread.join();
}

void TFolderLoader::Stop() {
  ++FGeneration;
  FLoading = false;
  for (const auto& job : FJobs) job->Stopped = true;
}

void TFolderLoader::JoinDone() {
  std::erase_if(FJobs, [](const std::unique_ptr<TJob>& job) {
    if (!job->Done) return false;
    job->Thread.join();
    return true;
  });
}

void TFolderLoader::Start(const TResultStore& store) {
  Stop();
  JoinDone();
  FLoading = true;
  // On the heap, so the thread's reference to its job holds while FJobs grows or drops others.
  auto job = std::make_unique<TJob>();
  TJob& started = *job;
  FJobs.push_back(std::move(job));
  // Copies the store and the generation for the thread: the caller's store may go, and FGeneration
  // is not to be read there.
  started.Thread = std::thread([this, store, &started, generation = FGeneration] { Run(store, started, generation); });
}

// On the loading thread: touches only its job and what it posts, which checks the
// generation on the UI thread.
void TFolderLoader::Run(const TResultStore& store, TJob& job, int generation) {
  const auto post = [this, generation](std::function<void()> action) {
    FPost([this, generation, action = std::move(action)] {
      if (generation == FGeneration) action();
    });
  };
  using TClock = std::chrono::steady_clock;
  const TClock::time_point start = TClock::now();
  TClock::time_point lastProgress = start;
  std::vector<TRoundRecord> first;
  bool firstShown = false;
  TFolderContents contents;
  contents.ClassList = store.ReadClassList();
  post([this, members = contents.ClassList.Members] { FHandlers.OnClassList(members); });
  contents.Loaded = store.Load([&](int read, int listed, const TRoundRecord* record) {
    if (job.Stopped) return false;
    const TClock::time_point now = TClock::now();
    if (!firstShown && record) first.push_back(*record);
    if (!firstShown && !first.empty() &&
        (now - start >= kFirstRowsAfter || static_cast<int>(first.size()) >= kFirstRowsAtMost)) {
      firstShown = true;
      // A load that ends before either limit is reached skips this, and its rows come with
      // OnLoaded alone.
      post([this, rows = std::move(first)] { FHandlers.OnFirstRecords(rows); });
      first = {};
    }
    if (now - lastProgress >= kProgressEvery) {
      lastProgress = now;
      post([this, read, listed] { FHandlers.OnProgress(read, listed); });
    }
    return true;
  });
  if (!job.Stopped) {
    contents.MayDelete = store.MayDelete();
    std::error_code error;
    contents.IsFolder = std::filesystem::is_directory(store.Folder(), error);
    if (!contents.Loaded.Stopped)
      post([this, contents = std::move(contents)]() mutable {
        // Cleared first, so that Loading() is already false inside the handler.
        FLoading = false;
        FHandlers.OnLoaded(std::move(contents));
      });
  }
  // Stays the last step, since JoinDone destroys the job once this is set and the thread has
  // ended.
  job.Done = true;
}
