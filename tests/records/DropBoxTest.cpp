#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "Accounts.h"
#include "RecordSamples.h"
#include "ResultStore.h"
#include "SmallFile.h"
#include "TempFolder.h"

namespace {

// A teacher, whose group is the teachers', and two pupils with groups of their own.
constexpr gid_t kTeachers = 60000;
const TAccount kTeacher{60001, kTeachers, {}};
const TAccount kPupils[] = {{60002, 60002, {}}, {60003, 60003, {}}};
const char* const kPupilNames[] = {"あおい", "けん"};

// Prepares a class folder with the command that the README gives a school's
// administrator, under the administrator's `mask`; whether it ran well.
bool PrepareAsTheReadmeSays(const std::filesystem::path& folder, mode_t mask) {
  const pid_t child = fork();
  if (child == 0) {
    umask(mask);
    execlp("install", "install", "-d", "-o", "60001", "-g", "60000", "-m", "3773", folder.c_str(), nullptr);
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a pupil can do with a classmate's `record` in `folder`.
std::string TryClassmates(const std::filesystem::path& folder, const std::filesystem::path& record) {
  std::string text;
  const bool read = ReadSmallFile(record, 1 << 20, text) == frText;
  const bool listed = TResultStore(folder).Load().Failure.empty();
  const bool deleted = unlink(record.c_str()) == 0;
  return std::string("read ") + (read ? "yes" : "no") + ", listed " + (listed ? "yes" : "no") + ", deleted " +
         (deleted ? "yes" : "no");
}

// What the teacher reads in `folder`, and how many files are left once all is deleted.
std::string ReadAndDeleteAll(const std::filesystem::path& folder) {
  const TResultStore store(folder);
  const TResultStore::TLoaded loaded = store.Load();
  std::vector<std::string> pupils;
  for (const TRoundRecord& record : loaded.Records) pupils.push_back(record.Pupil);
  std::sort(pupils.begin(), pupils.end());
  std::string seen = loaded.Failure;
  for (const std::string& pupil : pupils) seen += pupil + " ";
  seen += "unreadable " + std::to_string(loaded.Unreadable);
  const int deleted = store.DeleteAll();
  return seen + ", deleted " + std::to_string(deleted) + ", left " +
         std::to_string(FolderEntries(folder).size());
}

// The class folder as the README prepares it is a drop box whatever the umasks of the
// administrator and the pupils: pupils add records that they cannot list, read or delete
// each other's, and the teacher reads and deletes them all.
TEST(DropBox, PupilsAddRecordsThatOnlyTheTeacherReadsAndDeletes) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a school's accounts";
  for (const mode_t mask : {022, 077}) {
    TTempFolder temp;
    // Open to all, as the share above a class folder is.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const std::filesystem::path folder = temp.Path() / "4-2";
    ASSERT_TRUE(PrepareAsTheReadmeSays(folder, mask)) << mask;
    EXPECT_EQ(ModeAndOwners(folder), "3773 60001:60000") << "umask " << mask;

    for (int pupil = 0; pupil < 2; ++pupil) {
      EXPECT_EQ(AsAccount(kPupils[pupil],
                          [&] {
                            umask(mask);
                            return TResultStore(folder).Record(SampleRecord(kPupilNames[pupil], "t"));
                          }),
                "")
          << "umask " << mask << ": " << kPupilNames[pupil] << " records";
    }
    std::map<uid_t, std::filesystem::path> records;
    for (const std::string& name : FolderEntries(folder)) {
      const std::filesystem::path path = folder / name;
      const std::string modes = ModeAndOwners(path);
      records[static_cast<uid_t>(std::stoul(modes.substr(modes.find(' ') + 1)))] = path;
      EXPECT_TRUE(modes.starts_with("640 ") && modes.ends_with(":60000"))
          << "umask " << mask << ": " << modes;
    }
    ASSERT_EQ(records.size(), 2u) << "umask " << mask << ": one record each";

    for (int pupil = 0; pupil < 2; ++pupil) {
      const std::filesystem::path classmates = records[kPupils[1 - pupil].Uid];
      EXPECT_EQ(AsAccount(kPupils[pupil], [&] { return TryClassmates(folder, classmates); }),
                "read no, listed no, deleted no")
          << "umask " << mask << ": " << kPupilNames[pupil];
    }
    EXPECT_EQ(AsAccount(kTeacher, [&] { return ReadAndDeleteAll(folder); }),
              "あおい けん unreadable 0, deleted 2, left 0")
        << "umask " << mask;
    EXPECT_EQ(ModeAndOwners(folder), "3773 60001:60000") << "umask " << mask << ": the folder as prepared";
  }
}

}  // namespace
