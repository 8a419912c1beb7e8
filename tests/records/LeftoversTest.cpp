/*
 * Follows one class folder through deleting a pupil, deleting leftovers and deleting everything,
 * with interrupted writes lying beside the records. The steps share the folder and build on each
 * other: the counts and file names expected at one step depend on what the earlier ones removed.
 * Records are recognised by their content, so a hidden twin is listed along with its record.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "RecordFormat.h"
#include "RecordSamples.h"
#include "ResultStore.h"
#include "TempFolder.h"

namespace {

using namespace std::chrono_literals;

std::string Said(const TResultStore::TDeleted& deleted) {
  return "deleted " + std::to_string(deleted.Deleted) + ", not deleted " + std::to_string(deleted.NotDeleted);
}

// The names of the records of `pupil` in `folder`.
std::vector<std::string> RecordsOf(const std::filesystem::path& folder, const std::string& pupil) {
  // A text that ReadRecord refuses, such as a cut-off temporary, is passed over, but a whole
  // record is listed whatever its file is called.
  std::vector<std::string> names;
  for (const std::string& name : FolderEntries(folder)) {
    // The test puts a folder with a record-like name here, which cannot be read as a file.
    if (!std::filesystem::is_regular_file(folder / name)) continue;
    std::ifstream file(folder / name);
    const std::string text((std::istreambuf_iterator<char>(file)), {});
    const std::optional<TRoundRecord> record = ReadRecord(text);
    if (record && record->Pupil == pupil) names.push_back(name);
  }
  return names;
}

// What writes cut off at each step leave beside the records of two pupils: records
// under their hidden names too (twins), and temporaries whole, cut off, or empty, from
// long ago or from a write that may still be going on.
TEST(Leftovers, AreCountedAndGoWithTheirPupilsRecordsOrAllOrByThemselves) {
  TTempFolder temp;
  const std::filesystem::path folder = temp.Path();
  const TResultStore store(folder);
  ASSERT_EQ(store.Record(SampleRecord("はると", "1")), "");
  ASSERT_EQ(store.Record(SampleRecord("はると", "2")), "");
  ASSERT_EQ(store.Record(SampleRecord("あおい", "3")), "");
  const std::string haruto = WriteRecord(SampleRecord("はると", "4")),
                    aoi = WriteRecord(SampleRecord("あおい", "5"));
  // Taken before the twins and temporaries exist, so front() is sure to be a visible record.
  const std::string harutoRecord = RecordsOf(folder, "はると").front(),
                    aoiRecord = RecordsOf(folder, "あおい").front();
  std::filesystem::create_hard_link(folder / harutoRecord, folder / ("." + harutoRecord));
  std::filesystem::create_hard_link(folder / aoiRecord, folder / ("." + aoiRecord));
  // A stale file is dated 11 minutes back; the others keep the present time and pass for a write
  // still going on.
  const auto leave = [&](const std::string& name, const std::string& text, bool stale) {
    WriteTextFile(folder / name, text);
    if (stale)
      std::filesystem::last_write_time(folder / name, std::filesystem::file_time_type::clock::now() - 11min);
  };
  leave(".round-haruto-whole.txt", haruto, true);
  // Cut just before the time line, so the pupil's line is complete and the file can be tied to
  // はると.
  leave(".round-haruto-cut.txt", haruto.substr(0, haruto.find("time")), true);
  leave(".round-haruto-now.txt", haruto.substr(0, haruto.find("time")), false);
  // Cut inside the name, leaving はる: that could be another pupil, so deleting はると must not take
  // it.
  leave(".round-haru-cut.txt", haruto.substr(0, haruto.find("と")), true);
  leave(".round-aoi-cut.txt", aoi.substr(0, aoi.size() / 2), true);
  leave(".round-empty.txt", "", true);
  std::filesystem::create_directories(folder / "round-folder.txt" / "inside");

  TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Records.size(), 3u);
  // Five are stale: haruto-whole, haruto-cut, haru-cut, aoi-cut and empty.
  EXPECT_EQ(loaded.Leftovers, 5) << "the stale temporaries; not the twins nor a write going on";
  // Two records are counted; the twin and the two temporaries that go with them are not.
  EXPECT_EQ(Said(store.DeletePupil("はると")), "deleted 2, not deleted 0");
  EXPECT_EQ(FolderEntries(folder),
            (std::vector<std::string>{"." + aoiRecord, ".round-aoi-cut.txt", ".round-empty.txt",
                                      ".round-haru-cut.txt", ".round-haruto-now.txt", aoiRecord,
                                      "round-folder.txt"}))
      << "the pupil's records, their twins and the stale temporaries that name the pupil are gone";
  // Of the five, aoi-cut, empty and haru-cut remain.
  EXPECT_EQ(store.Load().Leftovers, 3);

  EXPECT_EQ(Said(store.DeleteLeftovers()), "deleted 3, not deleted 0");
  EXPECT_EQ(store.Load().Leftovers, 0);
  EXPECT_EQ(RecordsOf(folder, "あおい"), (std::vector<std::string>{"." + aoiRecord, aoiRecord}))
      << "the record stays, and its twin while the write may still remove it";
  // The one deleted is あおい's record, its twin uncounted; the one not deleted is the folder, which
  // has another folder inside.
  EXPECT_EQ(Said(store.DeleteAll()), "deleted 1, not deleted 1") << "a folder named as a record stays";
  EXPECT_EQ(FolderEntries(folder), (std::vector<std::string>{".round-haruto-now.txt", "round-folder.txt"}))
      << "the record's twin goes with it; a write going on is left to finish";
}

}  // namespace
