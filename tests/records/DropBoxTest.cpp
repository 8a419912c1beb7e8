#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <map>

#include "Accounts.h"
#include "RecordSamples.h"
#include "ReplaceFile.h"
#include "ResultStore.h"
#include "RosterFile.h"
#include "SmallFile.h"
#include "TempFolder.h"

namespace {

// A teacher, whose group is the teachers', a colleague in that group who teaches
// another class, and two pupils with groups of their own.
constexpr gid_t kTeachers = 60000;
const TAccount kTeacher{60001, kTeachers, {}};
const TAccount kColleague{60004, 60004, {kTeachers}};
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
  const bool mayDelete = TResultStore(folder).MayDelete();
  return std::string("read ") + (read ? "yes" : "no") + ", listed " + (listed ? "yes" : "no") + ", deleted " +
         (deleted ? "yes" : "no") + ", may delete " + (mayDelete ? "yes" : "no");
}

// What a teacher reads in `folder`, whether it may delete, and what deleting all does.
std::string ReadAndDeleteAll(const std::filesystem::path& folder) {
  const TResultStore store(folder);
  const TResultStore::TLoaded loaded = store.Load();
  std::vector<std::string> pupils;
  for (const TRoundRecord& record : loaded.Records) pupils.push_back(record.Pupil);
  std::sort(pupils.begin(), pupils.end());
  std::string seen = loaded.Failure;
  for (const std::string& pupil : pupils) seen += pupil + " ";
  seen += std::string("unreadable ") + std::to_string(loaded.Unreadable) + ", may delete " +
          (store.MayDelete() ? "yes" : "no");
  const TResultStore::TDeleted deleted = store.DeleteAll();
  return seen + ", deleted " + std::to_string(deleted.Deleted) + ", not deleted " +
         std::to_string(deleted.NotDeleted);
}

// The class folder as the README prepares it is a drop box whatever the umasks of the
// administrator and the pupils: pupils add records that they cannot list, read or delete
// each other's, a colleague in the teachers' group reads them, and their teacher alone
// reads and deletes them all.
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
                "read no, listed no, deleted no, may delete no")
          << "umask " << mask << ": " << kPupilNames[pupil];
    }
    EXPECT_EQ(AsAccount(kColleague, [&] { return ReadAndDeleteAll(folder); }),
              "あおい けん unreadable 0, may delete no, deleted 0, not deleted 2")
        << "umask " << mask << ": a colleague reads, but the class is its teacher's to delete";
    EXPECT_EQ(AsAccount(kTeacher, [&] { return ReadAndDeleteAll(folder); }),
              "あおい けん unreadable 0, may delete yes, deleted 2, not deleted 0")
        << "umask " << mask;
    EXPECT_TRUE(FolderEntries(folder).empty()) << "umask " << mask;
    EXPECT_EQ(ModeAndOwners(folder), "3773 60001:60000") << "umask " << mask << ": the folder as prepared";
  }
}

}  // namespace

namespace {

struct MayDeleteCase {
  const char* Name;
  TAccount Account;
  unsigned Mode;
  uid_t Owner;
  gid_t Group;
  bool MayDelete;
};

// Deleting is offered where the user may delete the others' files too.
TEST(DropBox, MayDeleteWhereTheOthersFilesAreTheUsersToDelete) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a school's accounts";
  const TAccount root{0, 0, {}};
  const MayDeleteCase cases[] = {
      {"the teacher in the class's drop box", kTeacher, 03773, 60001, kTeachers, true},
      {"root in the class's drop box", root, 03773, 60001, kTeachers, true},
      {"a colleague in the class's drop box", kColleague, 03773, 60001, kTeachers, false},
      {"a pupil in the class's drop box", kPupils[0], 03773, 60001, kTeachers, false},
      {"a colleague in a shared folder that is not sticky", kColleague, 02770, 60001, kTeachers, true},
      {"a pupil in a folder it may only read", kPupils[0], 0755, 60001, kTeachers, false},
      {"a user in its own folder", kPupils[0], 0700, 60002, 60002, true},
  };
  for (const MayDeleteCase& c : cases) {
    TTempFolder temp;
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    const std::filesystem::path folder = temp.Path() / "class";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), c.Owner, c.Group), 0) << c.Name;
    ASSERT_EQ(chmod(folder.c_str(), c.Mode), 0) << c.Name;
    EXPECT_EQ(AsAccount(c.Account, [&] { return TResultStore(folder).MayDelete() ? "yes" : "no"; }),
              c.MayDelete ? "yes" : "no")
        << c.Name;
  }
}

}  // namespace

namespace {

std::string NamesOf(const TResultStore::TClassList& list) {
  std::string names =
      list.Problem == TResultStore::cpNone ? "" : "problem " + std::to_string(list.Problem) + ":";
  for (const std::string& name : list.Names) names += " " + name;
  return names;
}

// The roster's list stands before the teacher's なまえ.txt, so in a drop box a pupil's
// 名簿.csv is refused and told, and the teacher's roster replaces it without taking it
// in; what the teacher takes every pupil reads, whatever the teacher's umask.
TEST(DropBox, AClassListAPupilPutThereIsNotTaken) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to act as a school's accounts";
  TTempFolder temp;
  std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
  const std::filesystem::path folder = temp.Path() / "4-2";
  ASSERT_TRUE(PrepareAsTheReadmeSays(folder, 022));
  const std::string planted = "出席番号,氏名\r\n1,にせもの\r\n";
  EXPECT_EQ(AsAccount(kPupils[0], [&] { return ReplaceFileWhole(folder / kRosterFile, planted, 0644); }), "");
  EXPECT_EQ(AsAccount(kTeacher, [&] { return NamesOf(TResultStore(folder).ReadClassList()); }),
            "problem " + std::to_string(TResultStore::cpForeign) + ":");
  TRosterClass taken;
  taken.Pupils = {{1, "あおい", "", "", false}, {2, "けん", "", "", false}};
  EXPECT_EQ(AsAccount(kTeacher,
                      [&] {
                        umask(077);
                        return TakeRoster(folder, taken);
                      }),
            "");
  EXPECT_TRUE(ModeAndOwners(folder / kRosterFile).starts_with("644 60001:"))
      << ModeAndOwners(folder / kRosterFile);
  EXPECT_EQ(AsAccount(kPupils[1], [&] { return NamesOf(TResultStore(folder).ReadClassList()); }),
            " あおい けん")
      << "no trace of the planted list";
}

}  // namespace
