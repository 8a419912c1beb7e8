#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "RecordSamples.h"
#include "ResultStore.h"
#include "TempFolder.h"

namespace {

// A child process that records `rounds` rounds of one pupil, numbered by their time, and
// exits 0 when every one was kept; rounds < 0 records until it is killed.
pid_t StartWriter(const TResultStore& store, const std::string& pupil, int rounds) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (int round = 0; rounds < 0 || round < rounds; ++round)
    if (!store.Record(SampleRecord(pupil, std::to_string(round))).empty()) _exit(1);
  _exit(0);
}

bool ExitedWell(pid_t child) {
  int status = 0;
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ResultStoreProcesses, TwoWritersAtOnceKeepEveryRecord) {
  constexpr int kRounds = 1000;
  TTempFolder temp(MemoryBase());
  const TResultStore store(temp.Path());
  const pid_t first = StartWriter(store, "first", kRounds);
  const pid_t second = StartWriter(store, "second", kRounds);
  ASSERT_GT(first, 0);
  ASSERT_GT(second, 0);
  EXPECT_TRUE(ExitedWell(first));
  EXPECT_TRUE(ExitedWell(second));

  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Unreadable, 0);
  std::set<std::pair<std::string, std::string>> distinct;
  for (const TRoundRecord& record : loaded.Records) {
    EXPECT_EQ(record, SampleRecord(record.Pupil, record.Time));
    distinct.insert({record.Pupil, record.Time});
  }
  EXPECT_EQ(distinct.size(), 2u * kRounds);
  EXPECT_EQ(loaded.Records.size(), 2u * kRounds);
}

TEST(ResultStoreProcesses, AWriterKilledAtAnyMomentLeavesOnlyWholeRecords) {
  TTempFolder temp(MemoryBase());
  const TResultStore store(temp.Path());
  std::mt19937 random(20261215);
  for (int kill = 0; kill < 200; ++kill) {
    const pid_t child = StartWriter(store, "killed", -1);
    ASSERT_GT(child, 0);
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 2001));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
  }

  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Unreadable, 0);
  EXPECT_FALSE(loaded.Records.empty());
  for (const TRoundRecord& record : loaded.Records) EXPECT_EQ(record, SampleRecord("killed", record.Time));
}

}  // namespace
