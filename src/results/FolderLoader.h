#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "ResultStore.h"

// What the results view shows of a folder, all read away from the window.
struct TFolderContents {
  TResultStore::TLoaded Loaded;
  bool MayDelete = false;
  TResultStore::TClassList ClassList;
  bool IsFolder = false;
};

// Reads a folder of records on a thread of its own, since a folder on a school's share
// takes minutes to read and a stalled one blocks each file call: the view tells how far it
// is, shows the first rows early, and stays usable. A load started again, or stopped,
// never reaches the view; its thread ends at its next file and is joined at the end.
class TFolderLoader {
 public:
  // Runs a function on the UI thread, after the events waiting there.
  using TPost = std::function<void(std::function<void()>)>;
  struct THandlers {
    // The class list, read before the records, so that the first rows stand in its order.
    std::function<void(const std::vector<TRosterPupil>& members)> OnClassList;
    std::function<void(int read, int listed)> OnProgress;
    // The first records read, once, while the rest are read.
    std::function<void(const std::vector<TRoundRecord>& first)> OnFirstRecords;
    std::function<void(TFolderContents contents)> OnLoaded;
  };
  TFolderLoader(TPost post, THandlers handlers);
  ~TFolderLoader();
  TFolderLoader(const TFolderLoader&) = delete;
  TFolderLoader& operator=(const TFolderLoader&) = delete;

  // On the UI thread: reads `store`'s folder, in place of a load under way.
  void Start(const TResultStore& store);
  void Stop();
  bool Loading() const { return FLoading; }

  // How soon the first rows are shown, at the latest, and how often the progress.
  static constexpr auto kFirstRowsAfter = std::chrono::milliseconds(100);
  static constexpr int kFirstRowsAtMost = 2000;
  static constexpr auto kProgressEvery = std::chrono::milliseconds(100);

 private:
  struct TJob {
    std::atomic<bool> Stopped = false;
    std::atomic<bool> Done = false;
    std::thread Thread;
  };
  void Run(const TResultStore& store, TJob& job, int generation);
  void JoinDone();

  const TPost FPost;
  const THandlers FHandlers;
  // The UI thread's alone: a result of another generation is dropped.
  int FGeneration = 0;
  bool FLoading = false;
  std::vector<std::unique_ptr<TJob>> FJobs;
};
