/*
 * Checks how finished rounds reach a class folder that may be missing: they wait under the data
 * folder until a later `Record` finds the class folder there and takes them along. The fixture
 * offers a share without the class's folder, and the tests build keepers over it or over folders
 * of their own. Results are read back as parsed records through `TResultStore`, or as bare file
 * names. Order matters throughout: a round must already be waiting when a test creates the class
 * folder, and the move shows only after the next `Record`.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <functional>

#include "Accounts.h"
#include "RecordFormat.h"
#include "RecordSamples.h"
#include "RoundKeeper.h"
#include "TempFolder.h"

namespace {

// A class folder on a share that is mounted at `Share` but lacks the class's folder, and
// the pupil's own data folder.
class RoundKeeper : public ::testing::Test {
 protected:
  // Only the share is made, so the class folder's parent exists while the folder itself does not.
  // `Share` is ready here because members are initialised before the constructor's body runs.
  RoundKeeper() { std::filesystem::create_directory(Share); }
  // Sorting makes the result independent of the order in which records load. Equal times are not
  // merged here, so a round that loads twice shows up twice in the comparison.
  std::vector<std::string> TimesIn(const std::filesystem::path& folder) const {
    const TResultStore::TLoaded loaded = TResultStore(folder).Load();
    EXPECT_EQ(loaded.Unreadable, 0) << folder;
    std::vector<std::string> times;
    for (const TRoundRecord& record : loaded.Records) times.push_back(record.Time);
    std::sort(times.begin(), times.end());
    return times;
  }
  // This must stay the first member: the paths below are built from it, and members are
  // initialised in the order of declaration.
  TTempFolder Temp;
  const std::filesystem::path Share = Temp.Path() / "share", Class = Share / "4-2",
                              Data = Temp.Path() / "data";
};

TEST_F(RoundKeeper, AMissingClassFolderIsNeverMadeAndItsRoundsGoThereOnceWhenItIsBack) {
  const TRoundKeeper keeper(Class, Data);
  ASSERT_TRUE(keeper.WaitingFolder());
  const std::filesystem::path waiting = *keeper.WaitingFolder();
  // The two rounds differ only in their time, so the second must not replace the first while both
  // wait.
  for (const char* time : {"1", "2"}) {
    const TRoundKeeper::TKept kept = keeper.Record(SampleRecord("あおい", time));
    EXPECT_FALSE(kept.InPlace);
    EXPECT_TRUE(kept.Waiting);
    EXPECT_EQ(kept.Why, "cannot write into " + Class.string() +
                            ": No such file or directory; the round waits in " + waiting.string());
  }
  EXPECT_TRUE(FolderEntries(Share).empty()) << "nothing made where the class folder should be";
  EXPECT_EQ(TimesIn(waiting), (std::vector<std::string>{"1", "2"}));
  // The effective ids are used because they are what the system gives to folders that this process
  // makes.
  const std::string user = std::to_string(geteuid()) + ":" + std::to_string(getegid());
  EXPECT_EQ(ModeAndOwners(Data / "waiting"), "700 " + user);
  EXPECT_EQ(ModeAndOwners(waiting), "700 " + user);

  // The same keeper goes on after the folder appears, so it has to look again at each `Record` and
  // not remember the earlier failure. Recording "3" is what brings "1" and "2" over.
  std::filesystem::create_directory(Class);
  EXPECT_TRUE(keeper.Record(SampleRecord("あおい", "3")).InPlace);
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(TimesIn(waiting).empty());
  // One more round after the move: had "1" or "2" been carried over again as a new record, the
  // list would hold more than four times.
  EXPECT_TRUE(keeper.Record(SampleRecord("あおい", "4")).InPlace);
  EXPECT_EQ(TimesIn(Class), (std::vector<std::string>{"1", "2", "3", "4"})) << "each moved once";
}

struct CutOffCase {
  const char* Name;
  // Leaves in the class folder what a window cut off while moving the round `waiting`
  // left there: the round under its name, or its temporary.
  std::function<void(const std::filesystem::path& waiting, const std::filesystem::path& final,
                     const std::filesystem::path& temporary)>
      Leave;
};

// A window switched off halfway through moving a waiting round: the next one moves it
// whole, and once.
TEST_F(RoundKeeper, ARoundWhoseMoveWasCutOffReachesTheClassFolderWholeAndOnce) {
  const std::string whole = WriteRecord(SampleRecord("あおい", "1"));
  const CutOffCase cases[] = {
      {"cut off while it wrote the temporary",
       [&](const auto&, const auto&, const auto& temporary) {
         // Half of the record's text under the temporary name; nothing stands under the final name
         // yet.
         WriteTextFile(temporary, whole.substr(0, whole.size() / 2));
       }},
      {"cut off once the temporary was linked under its name",
       [](const auto& waiting, const auto& final, const auto& temporary) {
         std::filesystem::copy_file(waiting, final);
         // Two names for one file, which is the state between linking the final name and removing
         // the temporary.
         std::filesystem::create_hard_link(final, temporary);
       }},
      {"cut off before the waiting round was removed",
       [](const auto& waiting, const auto& final, const auto&) {
         std::filesystem::copy_file(waiting, final);
       }},
  };
  for (const CutOffCase& c : cases) {
    // Each case gets a folder of its own, so that nothing left by one case can help or spoil the
    // next.
    TTempFolder temp;
    const std::filesystem::path folder = temp.Path() / "4-2";
    const TRoundKeeper keeper(folder, temp.Path() / "data");
    ASSERT_TRUE(keeper.Record(SampleRecord("あおい", "1")).Waiting) << c.Name;
    const std::vector<std::string> names = FolderEntries(*keeper.WaitingFolder());
    // The file's name is taken from the waiting folder instead of being spelled out here;
    // `names[0]` below needs exactly one entry.
    ASSERT_EQ(names.size(), 1u) << c.Name;
    std::filesystem::create_directory(folder);
    c.Leave(*keeper.WaitingFolder() / names[0], folder / names[0], folder / ("." + names[0]));

    EXPECT_TRUE(keeper.Record(SampleRecord("あおい", "2")).InPlace) << c.Name;
    EXPECT_EQ(TimesIn(folder), (std::vector<std::string>{"1", "2"})) << c.Name;
    EXPECT_TRUE(FolderEntries(*keeper.WaitingFolder()).empty()) << c.Name;
  }
}

// A computer that several classes use keeps each class's rounds for its own folder.
TEST_F(RoundKeeper, RoundsWaitingForOneClassFolderNeverGoToAnother) {
  const TRoundKeeper missing(Class, Data);
  ASSERT_TRUE(missing.Record(SampleRecord("あおい", "1")).Waiting);
  const std::filesystem::path other = Share / "4-3";
  std::filesystem::create_directory(other);
  // Both keepers share `Data`, so only the class folder can tell their waiting rounds apart. A
  // successful `Record` into 4-3 must leave the round for 4-2 where it is.
  const TRoundKeeper there(other, Data);
  EXPECT_TRUE(there.Record(SampleRecord("けん", "2")).InPlace);
  EXPECT_EQ(TimesIn(other), std::vector<std::string>{"2"});
  EXPECT_EQ(TimesIn(*missing.WaitingFolder()), std::vector<std::string>{"1"});
}

// The user's own results folder is made, as it always was, and nothing waits for it.
TEST_F(RoundKeeper, TheUsersOwnFolderIsMadeAndAFailureThereIsSaid) {
  const TRoundKeeper own(Data / "results/", Data);
  EXPECT_FALSE(own.WaitingFolder());
  EXPECT_TRUE(own.Record(SampleRecord("あおい", "1")).InPlace);
  EXPECT_EQ(TimesIn(Data / "results"), std::vector<std::string>{"1"});
  // `results` as the sole entry also shows that no `waiting` folder was made beside it.
  EXPECT_EQ(FolderEntries(Data), std::vector<std::string>{"results"});

  // A plain file where a parent folder should be makes creating `results` fail whatever rights the
  // user has, even for root.
  WriteTextFile(Temp.Path() / "file", "");
  const TRoundKeeper::TKept kept =
      TRoundKeeper(Temp.Path() / "file/results", Temp.Path() / "file").Record(SampleRecord("あおい", "2"));
  EXPECT_FALSE(kept.InPlace || kept.Waiting);
  EXPECT_EQ(kept.Why, "cannot write into " + (Temp.Path() / "file/results").string() + ": Not a directory");
}

}  // namespace
