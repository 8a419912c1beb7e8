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

// A child process that records rounds of one pupil, numbered by their time: `rounds` of
// them (exiting 0 when every one was kept), or when rounds < 0 until it is killed. After
// its first round it writes a byte into `ready`, unless that is -1.
pid_t StartWriter(const TResultStore& store, const std::string& pupil, int rounds, int ready = -1) {
  const pid_t child = fork();
  if (child != 0) return child;
  for (int round = 0; rounds < 0 || round < rounds; ++round) {
    if (!store.Record(SampleRecord(pupil, std::to_string(round))).empty()) _exit(1);
    if (round == 0 && ready != -1 && write(ready, "r", 1) != 1) _exit(1);
  }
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
  constexpr int kKills = 200;
  for (int kill = 0; kill < kKills; ++kill) {
    // Timed from the writer's first round, not from the fork, so that a slow start cannot
    // leave the kill nothing to interrupt.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = StartWriter(store, "killed", -1, ready[1]);
    ASSERT_GT(child, 0);
    close(ready[1]);
    char byte = 0;
    const bool started = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (started) std::this_thread::sleep_for(std::chrono::microseconds(random() % 2001));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(started) << "the writer failed to record";
  }

  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Unreadable, 0);
  EXPECT_GE(loaded.Records.size(), static_cast<std::size_t>(kKills));
  for (const TRoundRecord& record : loaded.Records) EXPECT_EQ(record, SampleRecord("killed", record.Time));
}

}  // namespace
