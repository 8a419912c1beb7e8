#include <gtest/gtest.h>

#include <chrono>
#include <mutex>

#include "Gate.h"
#include "RecordQueue.h"
#include "RecordSamples.h"
#include "TempFolder.h"

namespace {

using namespace std::chrono_literals;

class RecordQueue : public ::testing::Test {
 protected:
  // The times of the rounds in a folder, in the order their names were made.
  static std::vector<std::string> TimesIn(const std::filesystem::path& folder) {
    std::vector<std::string> times;
    for (const TRoundRecord& record : TResultStore(folder).Load().Records) times.push_back(record.Time);
    return times;
  }
  std::shared_ptr<const TRoundKeeper> Keeper() const { return std::make_shared<TRoundKeeper>(Class, Data); }
  TTempFolder Temp;
  const std::filesystem::path Class = Temp.Path() / "4-2", Data = Temp.Path() / "data";
};

// The window hands rounds over while the share is stalled: each is taken at once and, once
// the share answers, kept in the order it came, each once.
TEST_F(RecordQueue, RoundsAddedWhileTheWriterIsStalledAreKeptInOrderEachOnce) {
  std::filesystem::create_directory(Class);
  TGate gate;
  TRecordQueue queue;
  const TOpenAtEnd openAtEnd(gate);
  queue.SetBeforeKeeping([&] { gate.Pass(); });
  const auto keeper = Keeper();
  const auto start = std::chrono::steady_clock::now();
  for (const char* time : {"1", "2", "3"}) queue.Add(keeper, SampleRecord("あおい", time));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s) << "adding never waits for the share";
  ASSERT_TRUE(gate.WaitReached(1));
  EXPECT_FALSE(queue.WaitIdle(50ms));
  EXPECT_TRUE(TimesIn(Class).empty());
  gate.Open();
  ASSERT_TRUE(queue.WaitIdle(10s));
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2", "3"}));
}

// A class folder that is not there (a share not mounted): the rounds wait in the user's
// folder and the queue brings them when the folder is back, with no further round.
TEST_F(RecordQueue, WaitingRoundsReachTheClassFolderWhenItIsBackWithoutAnotherRound) {
  std::vector<TRoundKeeper::TKept> kept;
  std::mutex keptMutex;
  TRecordQueue queue(
      [&](const TRoundKeeper::TKept& one) {
        const std::lock_guard lock(keptMutex);
        kept.push_back(one);
      },
      10ms);
  const auto keeper = Keeper();
  queue.Add(keeper, SampleRecord("あおい", "1"));
  queue.Add(keeper, SampleRecord("あおい", "2"));
  ASSERT_TRUE(queue.WaitIdle(10s));
  EXPECT_EQ(TimesIn(*keeper->WaitingFolder()), (std::vector<std::string>{"1", "2"}));
  {
    const std::lock_guard lock(keptMutex);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[0].Waiting);
    EXPECT_NE(kept[0].Why.find("No such file or directory"), std::string::npos) << kept[0].Why;
  }
  std::filesystem::create_directory(Class);
  // A round is linked into the class folder before it leaves the waiting one: both are
  // waited for.
  const auto moved = [&] { return TimesIn(Class).size() == 2 && TimesIn(*keeper->WaitingFolder()).empty(); };
  for (int i = 0; i < 1000 && !moved(); ++i) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2"}));
  EXPECT_TRUE(TimesIn(*keeper->WaitingFolder()).empty());
}

// A round that can be kept nowhere (the class folder missing, the user's own folder not
// writable) stays first and is tried again until it is kept.
TEST_F(RecordQueue, ARoundKeptNowhereIsTriedAgainUntilItIsKept) {
  WriteTextFile(Temp.Path() / "file", "x");
  const auto keeper = std::make_shared<TRoundKeeper>(Class, Temp.Path() / "file" / "data");
  TRecordQueue queue({}, 10ms);
  queue.Add(keeper, SampleRecord("あおい", "1"));
  queue.Add(keeper, SampleRecord("あおい", "2"));
  std::this_thread::sleep_for(100ms);
  EXPECT_FALSE(queue.Idle());
  std::filesystem::create_directory(Class);
  ASSERT_TRUE(queue.WaitIdle(10s));
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2"}));
}

// A window that may wait no longer: the rounds not begun go to the waiting folder at once,
// the one held by the stalled share is finished by the queue, and in the end every round
// reaches the class folder once.
TEST_F(RecordQueue, TheRestKeptWaitingLosesNoRoundAndDoublesNone) {
  std::filesystem::create_directory(Class);
  TGate gate;
  const auto keeper = Keeper();
  {
    TRecordQueue queue;
    const TOpenAtEnd openAtEnd(gate);
    queue.SetBeforeKeeping([&] { gate.Pass(); });
    for (const char* time : {"1", "2", "3"}) queue.Add(keeper, SampleRecord("あおい", time));
    ASSERT_TRUE(gate.WaitReached(1));
    const TRecordQueue::TSpilled spilled = queue.KeepRestWaiting();
    EXPECT_EQ(spilled.Rounds, 2);
    EXPECT_EQ(spilled.NotKept, 0);
    EXPECT_EQ(TimesIn(*keeper->WaitingFolder()), (std::vector<std::string>{"2", "3"}));
    gate.Open();
    ASSERT_TRUE(queue.WaitIdle(10s));
  }
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(TimesIn(*keeper->WaitingFolder()).empty());
}

}  // namespace
