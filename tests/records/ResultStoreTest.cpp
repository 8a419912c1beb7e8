/*
 * Checks how TResultStore keeps a class folder. The tests put rounds in with Record, or odd files
 * by hand, then look at what Load, the deletions and ReadClassList make of them and at what is
 * left in the folder, which is the state these steps share. Record answers with an empty string or
 * a reason; Load tells single bad files apart from a folder it cannot list. Tables of cases give
 * each row a fresh temporary folder, and the last test changes environment variables and puts them
 * back.
 */
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <regex>

#include "RecordFormat.h"
#include "RecordSamples.h"
#include "ResultStore.h"
#include "ResultsCsv.h"
#include "TempFolder.h"
#include "Utf8.h"

namespace {

// The pattern admits no slash, and no dot but the one before txt, so a name that matches as a
// whole cannot lead out of the folder.
const std::regex kRecordName{R"(round-\d{8}T\d{6}-\d{9}-[A-Za-z0-9-]+-\d+-[0-9a-f]{16}\.txt)"};

TEST(ResultStore, LoadsWhatItRecordedOldestFirst) {
  TTempFolder temp;
  const TResultStore store(temp.Path() / "class 1" / "結果");
  const TRoundRecord newest = SampleRecord("はると", "2026-12-15T10:00:00+09:00");
  TRoundRecord oldest = SampleRecord("あおい", "2026-12-14T09:00:00+09:00");
  // Unlike the sample's exRead, so that the exercise too has to come back from the file.
  oldest.Exercise = exSet;
  const TRoundRecord middle = SampleRecord("", "2026-12-15T09:00:00+09:00");
  // Written newest, oldest, middle: neither the order of writing nor its reverse would pass for
  // oldest first.
  for (const TRoundRecord& record : {newest, oldest, middle}) ASSERT_EQ(store.Record(record), "");

  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Records, (std::vector<TRoundRecord>{oldest, middle, newest}));
  EXPECT_EQ(loaded.Unreadable, 0);
}

TEST(ResultStore, KeepsEveryRecordInsideItsFolderWhateverThePupilIsCalled) {
  TTempFolder temp;
  const std::filesystem::path folder = temp.Path() / "results";
  const TResultStore store(folder);
  const std::vector<std::string> pupils{"../x", "a/b", "/etc/passwd", "..", ".", "../../../../../../tmp/y",
                                        "..\\z"};
  for (const std::string& pupil : pupils) ASSERT_EQ(store.Record(SampleRecord(pupil, "t")), "");

  // A pupil called "../x" would show here as a second entry if the name were used in a path.
  EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"results"});
  const std::vector<std::string> names = FolderEntries(folder);
  EXPECT_EQ(names.size(), pupils.size());
  for (const std::string& name : names) {
    EXPECT_TRUE(std::regex_match(name, kRecordName)) << name;
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / name)) << name;
  }
  std::vector<std::string> loaded;
  for (const TRoundRecord& record : store.Load().Records) loaded.push_back(record.Pupil);
  // The rounds all have the time "t", so time gives them no order and both lists are sorted before
  // they are compared.
  std::sort(loaded.begin(), loaded.end());
  std::vector<std::string> expected = pupils;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(loaded, expected);
}

TEST(ResultStore, CountsDamagedRecordsAndIgnoresOtherFiles) {
  TTempFolder temp;
  const TResultStore store(temp.Path());
  const TRoundRecord kept = SampleRecord("はると", "2026-12-15T09:40:02+09:00");
  ASSERT_EQ(store.Record(kept), "");
  const std::string whole = WriteRecord(kept);
  // Two bytes short of a whole record, as when writing stops just before the end.
  WriteTextFile(temp.Path() / "round-cut.txt", whole.substr(0, whole.size() - 2));
  WriteTextFile(temp.Path() / "round-foreign.txt", "othertool round 1\nend\n");
  WriteTextFile(temp.Path() / "round-later.txt", "vennicort02 round 2\nhue\tblue\nend\n");
  WriteTextFile(temp.Path() / "round-empty.txt", "");
  WriteTextFile(temp.Path() / ".round-20261215T000000-1-h-1-00.txt", whole.substr(0, 30));
  // Whole inside, yet neither loaded nor counted: the dot at the start of the name is enough to
  // keep a file out.
  WriteTextFile(temp.Path() / ".round-whole-temporary.txt", whole);
  WriteTextFile(temp.Path() / "notes.txt", "not a record");
  // A whole record again, passed over because its name does not end in .txt.
  WriteTextFile(temp.Path() / "round-1.csv", whole);
  WriteTextFile(temp.Path() / kClassListFile, "はると\n");
  std::filesystem::create_directory(temp.Path() / "round-folder.txt");
  // Nobody writes into this pipe, so opening it for reading in the ordinary blocking way would
  // hang Load.
  ASSERT_EQ(mkfifo((temp.Path() / "round-pipe.txt").c_str(), 0600), 0);

  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_EQ(loaded.Records, std::vector<TRoundRecord>{kept});
  EXPECT_EQ(loaded.Unreadable, 6) << "four damaged files, a folder and a pipe";
  std::vector<std::string> unreadable;
  for (const TResultStore::TUnreadableFile& file : loaded.UnreadableFiles) unreadable.push_back(file.Name);
  // The files are told in the order of their names, not in the order they were made above.
  EXPECT_EQ(unreadable, (std::vector<std::string>{"round-cut.txt", "round-empty.txt", "round-folder.txt",
                                                  "round-foreign.txt", "round-later.txt", "round-pipe.txt"}));
}

// A name given on a command line in another encoding reaches the teacher's CSV as UTF-8.
TEST(ResultStore, ReadsBackTextsThatAreNoUtf8Repaired) {
  TTempFolder temp;
  const TResultStore store(temp.Path());
  TRoundRecord record = SampleRecord("やまだ\xFF", "2026-12-15T09:40:02+09:00");
  record.Machine = "pc\xFF";
  // E3 81 begins a character of three bytes and lacks the last, so the two become one U+FFFD. In
  // the answer below, C0 and AF can neither begin nor continue anything there and become one each.
  record.Settings = "よみとる\xE3\x81";
  record.Answers[1].Response = "1\xC0\xAF";
  ASSERT_EQ(store.Record(record), "");
  const std::vector<TRoundRecord> loaded = store.Load().Records;
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].Pupil, "やまだ\uFFFD");
  EXPECT_EQ(loaded[0].Machine, "pc\uFFFD");
  EXPECT_EQ(loaded[0].Settings, "よみとる\uFFFD");
  EXPECT_EQ(loaded[0].Answers[1].Response, "1\uFFFD\uFFFD");
  EXPECT_EQ(ScanUtf8(ResultsCsv(loaded)).Invalid, 0);
}

struct NotAFileCase {
  const char* Name;
  // Makes `path` something other than a regular file, from `elsewhere` (a folder outside
  // the class folder); true when it did.
  std::function<bool(const std::filesystem::path& path, const std::filesystem::path& elsewhere)> Make;
  // Making a device node takes root's rights; for other users the row is passed over.
  bool NeedsRoot = false;
};

// What is named as a record or as the class list but is no regular file in the folder is
// never followed nor waited on: a record is counted and named, the class list has no names.
TEST(ResultStore, ReadsOnlyRegularFilesInsideTheFolder) {
  const NotAFileCase cases[] = {
      {"a link to a record elsewhere",
       [](const auto& path, const auto& elsewhere) {
         // The link leads to a whole, readable record, so a store that followed it would load a
         // round and fail the test.
         std::filesystem::create_symlink(elsewhere / "real.txt", path);
         return true;
       }},
      {"a pipe", [](const auto& path, const auto&) { return mkfifo(path.c_str(), 0600) == 0; }},
      {"a folder", [](const auto& path, const auto&) { return std::filesystem::create_directory(path); }},
      {"a device",  // /dev/null's numbers
       [](const auto& path, const auto&) { return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
       true},
  };
  for (const NotAFileCase& c : cases) {
    if (c.NeedsRoot && geteuid() != 0) continue;
    TTempFolder temp;
    const std::filesystem::path folder = temp.Path() / "class", elsewhere = temp.Path() / "elsewhere";
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(elsewhere);
    WriteTextFile(elsewhere / "real.txt", WriteRecord(SampleRecord("よそ", "t")));
    ASSERT_TRUE(c.Make(folder / "round-x.txt", elsewhere)) << c.Name;
    ASSERT_TRUE(c.Make(folder / kClassListFile, elsewhere)) << c.Name;
    const TResultStore store(folder);
    const TResultStore::TLoaded loaded = store.Load();
    EXPECT_TRUE(loaded.Records.empty()) << c.Name;
    // 1 and not 2, though both names were made the same way: the class list is no record, and its
    // trouble is told by ReadClassList instead.
    EXPECT_EQ(loaded.Unreadable, 1) << c.Name;
    ASSERT_EQ(loaded.UnreadableFiles.size(), 1u) << c.Name;
    EXPECT_EQ(loaded.UnreadableFiles[0].Name, "round-x.txt") << c.Name;
    EXPECT_EQ(loaded.UnreadableFiles[0].Why, "not a regular file") << c.Name;
    EXPECT_TRUE(store.ClassList().empty()) << c.Name;
    EXPECT_EQ(store.ReadClassList().Problem, TResultStore::cpNotRegular) << c.Name;
  }
}

TEST(ResultStore, FindsNothingInAMissingFolderAndLeavesItMissing) {
  TTempFolder temp;
  const TResultStore store(temp.Path() / "never");
  const TResultStore::TLoaded loaded = store.Load();
  EXPECT_TRUE(loaded.Records.empty());
  EXPECT_EQ(loaded.Unreadable, 0);
  // A missing folder counts as a class without rounds, unlike one that is there but cannot be
  // listed, which gives a reason.
  EXPECT_EQ(loaded.Failure, "");
  EXPECT_EQ(store.DeletePupil("はると").Deleted, 0);
  EXPECT_EQ(store.DeleteAll().Deleted, 0);
  EXPECT_TRUE(store.ClassList().empty());
  // Neither loading nor deleting may create the folder.
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "never"));
}

// Why the store could not load, as a child process finds it that runs as nobody when
// this one is root, so that a folder's permissions hold for it.
std::string FailureAsAUser(const TResultStore& store) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    constexpr uid_t kNobody = 65534;
    // The groups go first and the user last, since after setuid the process no longer has the
    // right to change its groups. Supplementary groups are dropped too, as they could still grant
    // access.
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
      _exit(1);
    const std::string failure = store.Load().Failure;
    // The text goes back through the pipe, as the child's memory is its own; the exit code says
    // whether all of it was written.
    _exit(write(pipeEnds[1], failure.data(), failure.size()) == static_cast<ssize_t>(failure.size()) ? 0 : 1);
  }
  // While the parent holds a write end itself, read never reports the end of the pipe, and the
  // loop below would not finish.
  close(pipeEnds[1]);
  std::string failure;
  char buffer[512];
  // Read to the end before waiting for the child: a child stuck on a full pipe would never exit.
  for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
    failure.append(buffer, static_cast<std::size_t>(got));
  close(pipeEnds[0]);
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not load as a user";
  return failure;
}

struct UnlistableCase {
  const char* Name;
  std::function<void(const std::filesystem::path& folder)> Make;
  // The system's text for the error, expected at the very end of the failure.
  const char* Reason;
};

// A class folder that is there but cannot be listed is an error, never a class without records.
TEST(ResultStore, SaysWhyAFolderCannotBeListed) {
  const UnlistableCase cases[] = {
      {"a file where the folder should be", [](const auto& folder) { WriteTextFile(folder, "x"); },
       "Not a directory"},
      {"a folder its user may not read",
       [](const auto& folder) {
         std::filesystem::create_directory(folder);
         // Recorded while the folder is still open, so there is a round that an empty answer would
         // hide.
         ASSERT_EQ(TResultStore(folder).Record(SampleRecord("はると", "t")), "");
         std::filesystem::permissions(folder, std::filesystem::perms::none);
       },
       "Permission denied"},
  };
  for (const UnlistableCase& c : cases) {
    TTempFolder temp;
    const std::filesystem::path folder = temp.Path() / "class";
    // Open to all, as the share above a class folder is.
    std::filesystem::permissions(temp.Path(), std::filesystem::perms(0755));
    c.Make(folder);
    EXPECT_EQ(FailureAsAUser(TResultStore(folder)),
              "cannot read the folder " + folder.string() + ": " + c.Reason)
        << c.Name;
    // Left so that the temporary folder can be removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
}

// One entry for each round, not for each pupil, in the order of time that Load gives.
std::vector<std::string> LoadedPupils(const TResultStore& store) {
  std::vector<std::string> pupils;
  for (const TRoundRecord& record : store.Load().Records) pupils.push_back(record.Pupil);
  return pupils;
}

TEST(ResultStore, DeletesOnePupilsRecordsOrAll) {
  TTempFolder temp;
  const TResultStore store(temp.Path());
  ASSERT_EQ(store.Record(SampleRecord("はると", "1")), "");
  ASSERT_EQ(store.Record(SampleRecord("はると", "2")), "");
  // Differs from はると by a space at the end and is therefore another pupil: names are compared
  // exactly.
  ASSERT_EQ(store.Record(SampleRecord("はると ", "3")), "");
  ASSERT_EQ(store.Record(SampleRecord("", "4")), "");
  ASSERT_EQ(store.Record(SampleRecord("あおい", "5")), "");
  // This damaged file names はると, yet DeletePupil neither removes nor counts it, since a file that
  // cannot be read belongs to no pupil.
  WriteTextFile(temp.Path() / "round-cut.txt", "vennicort02 round 1\npupil\tはると\n");
  WriteTextFile(temp.Path() / kClassListFile, "はると\n");
  WriteTextFile(temp.Path() / ".round-temporary.txt", "");

  EXPECT_EQ(store.DeletePupil("はると").Deleted, 2);
  EXPECT_EQ(LoadedPupils(store), (std::vector<std::string>{"はると ", "", "あおい"}));
  // An empty name means the rounds recorded without a name, not every round.
  EXPECT_EQ(store.DeletePupil("").Deleted, 1);
  EXPECT_EQ(store.DeletePupil("だれ").Deleted, 0);
  EXPECT_EQ(LoadedPupils(store), (std::vector<std::string>{"はると ", "あおい"}));

  // The three are the rounds of "はると " and あおい and round-cut.txt.
  EXPECT_EQ(store.DeleteAll().Deleted, 3);  // the damaged file with the records
  // The class list and the name with a leading dot outlive even DeleteAll.
  EXPECT_EQ(FolderEntries(temp.Path()), (std::vector<std::string>{".round-temporary.txt", kClassListFile}));
}

struct ClassListCase {
  const char* Name;
  std::string Bytes;
  std::vector<std::string> Names;
  TResultStore::TClassListProblem Problem = TResultStore::cpNone;
  std::vector<int> RepeatedLines = {};
  // Lines that hold characters of which none shows, such as a lone zero-width space. Blank lines
  // are not among them: the row with two of those expects none.
  std::vector<int> ShowingNothing = {};
};

// UTF-16 as Windows writes it: the byte-order mark first.
std::string Utf16(std::u16string_view text, bool bigEndian) {
  std::string bytes;
  // The mark goes through the same loop as the text, so it comes out as FF FE in little-endian and
  // FE FF in big-endian order. あ, U+3042, becomes 42 30 or 30 42.
  for (const char16_t unit : std::u16string(u"\uFEFF") + std::u16string(text)) {
    const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
    bytes += bigEndian ? high : low;
    bytes += bigEndian ? low : high;
  }
  return bytes;
}

// Names one a line, as many as `bytes` hold.
std::vector<std::string> NamesFilling(std::size_t bytes) {
  std::vector<std::string> names;
  // Each name counts its bytes and one for the line end that Lines adds. "せいと0" takes 9 + 1 + 1 =
  // 11 bytes, so 25 bytes hold two names and the third would make 33. The running number keeps the
  // names distinct, so that none is dropped as a repeat.
  for (std::size_t used = 0;;) {
    std::string name = "せいと" + std::to_string(names.size());
    if ((used += name.size() + 1) > bytes) return names;
    names.push_back(std::move(name));
  }
}

std::string Lines(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  return text;
}

TEST(ResultStore, ReadsTheClassListAsTeachersWriteIt) {
  // The fullest list within the limit. The row that is too large fills 100 bytes more; as a line
  // is far shorter than that, its text surely passes the limit although the filling stops early.
  const std::vector<std::string> most = NamesFilling(kMaxClassListBytes);
  const ClassListCase cases[] = {
      {"UTF-8 with a mark, CRLF, spaces, blanks and a repeat (told)",
       "\xEF\xBB\xBFやまだ はると\r\n\r\n　あおい　\r\n  \t\r\nやまだ はると\r\n\tけん \r\n　\r\n",
       {"やまだ はると", "あおい", "けん"}, TResultStore::cpNone, {5}},
      {"UTF-8, LF, no end", "あおい\nけん\nあおい", {"あおい", "けん"}, TResultStore::cpNone, {3}},
      {"names that show nothing", "\u200b\nあ\u200bべ\n\u202eかなた\n", {"あべ", "かなた"}, TResultStore::cpNone, {}, {1}},
      {"blank lines", "\n\n", {}},
      {"a mark alone", "\xEF\xBB\xBF", {}},
      {"empty", "", {}},
      {"UTF-16 LE, CRLF", Utf16(u"やまだ たろう\r\n髙橋 はな\r\n", false), {"やまだ たろう", "髙橋 はな"}},
      {"UTF-16 BE, LF", Utf16(u"あおい\nけん\n", true), {"あおい", "けん"}},
      // やまだ たろう, 山田 ソウタ (ソ's second byte is a backslash) and 髙橋 はな (髙 is only in CP932).
      {"Shift_JIS as Notepad wrote it",
       "\x82\xE2\x82\xDC\x82\xBE\x20\x82\xBD\x82\xEB\x82\xA4\r\n"
       "\x8E\x52\x93\x63\x20\x83\x5C\x83\x45\x83\x5E\r\n"
       "\xFB\xFC\x8B\xB4\x20\x82\xCD\x82\xC8\r\n",
       {"やまだ たろう", "山田 ソウタ", "髙橋 はな"}},
      {"UTF-8 with a damaged byte", "やまだ\xFFたろう\nあおい\n", {"やまだ\uFFFDたろう", "あおい"}},
      {"a picture", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), {}, TResultStore::cpNotText},
      {"as large as allowed", Lines(most), most},
      {"too large", Lines(NamesFilling(kMaxClassListBytes + 100)), {}, TResultStore::cpTooLarge},
  };
  for (const ClassListCase& c : cases) {
    TTempFolder temp;
    WriteTextFile(temp.Path() / kClassListFile, c.Bytes);
    const TResultStore::TClassList list = TResultStore(temp.Path()).ReadClassList();
    // Names come without the spaces around them, the wide Japanese space included, and each once,
    // at the place where it first stood.
    EXPECT_EQ(list.Names, c.Names) << c.Name;
    EXPECT_EQ(list.Problem, c.Problem) << c.Name;
    std::vector<int> repeated;
    for (const TListLine& line : list.Repeated) repeated.push_back(line.Line);
    EXPECT_EQ(repeated, c.RepeatedLines) << c.Name;
    EXPECT_EQ(list.ShowingNothing, c.ShowingNothing) << c.Name;
  }
}

TEST(ResultStore, SaysInOneLineWhyItCannotWrite) {
  TTempFolder temp;
  WriteTextFile(temp.Path() / "file", "");
  // Both paths lead through a plain file, which stops even root, as a folder without rights would
  // not. The second has a line break in its name, which must not split the message.
  for (const std::filesystem::path& folder :
       {temp.Path() / "file" / "sub", temp.Path() / "file" / "two\nlines"}) {
    const std::string error = TResultStore(folder).Record(SampleRecord("はると", "t"));
    EXPECT_TRUE(error.starts_with("cannot write into " + temp.Path().string() + "/file/")) << error;
    EXPECT_TRUE(error.ends_with(": Not a directory")) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
  EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"file"});
}

TEST(ResultStore, RefusesARoundTooLongToReadBack) {
  TTempFolder temp;
  TRoundRecord record = SampleRecord("はると", "t");
  // One question more than a record may have.
  record.Answers.assign(kMaxRecordQuestions + 1, {1, "1", mkRight});
  // Refused when it is recorded, not found damaged at the next loading, and no temporary file is
  // left behind.
  EXPECT_NE(TResultStore(temp.Path()).Record(record), "");
  EXPECT_TRUE(FolderEntries(temp.Path()).empty());
}

// Sets or unsets environment variables for one test.
class TEnvironment {
 public:
  // A null value unsets the variable, which is not the same as setting it to an empty text.
  void Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    // Copied before the change, because setenv may alter what getenv's pointer leads to. nullopt
    // remembers that the variable was not set.
    FSaved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~TEnvironment() {
    // Undone in reverse: if a name was set twice, the first entry holds the value from before the
    // test and has to be put back last.
    for (auto at = FSaved.rbegin(); at != FSaved.rend(); ++at) {
      if (at->second) {
        setenv(at->first.c_str(), at->second->c_str(), 1);
      } else {
        unsetenv(at->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

struct DefaultFolderCase {
  const char* DataHome;
  const char* Home;
  std::filesystem::path Folder;  // empty: the password database's home
};

TEST(ResultStore, FindsTheUsersOwnFolder) {
  const passwd* user = getpwuid(getuid());
  ASSERT_NE(user, nullptr);
  // getpwuid may reuse its storage at the next call, so the folder is copied out before
  // DefaultFolder runs.
  const std::filesystem::path databaseHome = user->pw_dir;
  // An absolute XDG_DATA_HOME wins. A relative, empty or unset one gives way to .local/share under
  // HOME, and without HOME to the home in the password database.
  const DefaultFolderCase cases[] = {
      {"/data/home", "/home/sensei", "/data/home/vennicort02/results"},
      {"relative/data", "/home/sensei", "/home/sensei/.local/share/vennicort02/results"},
      {"", "/home/sensei", "/home/sensei/.local/share/vennicort02/results"},
      {nullptr, "/home/sensei", "/home/sensei/.local/share/vennicort02/results"},
      {nullptr, nullptr, databaseHome / ".local/share/vennicort02/results"},
      {"/data/home", nullptr, "/data/home/vennicort02/results"},
  };
  for (const DefaultFolderCase& c : cases) {
    // Made anew for each row, so that the variables are put back before the next row sets its own.
    TEnvironment environment;
    environment.Set("XDG_DATA_HOME", c.DataHome);
    environment.Set("HOME", c.Home);
    EXPECT_EQ(TResultStore::DefaultFolder(), c.Folder)
        << (c.DataHome ? c.DataHome : "(unset)") << ", " << (c.Home ? c.Home : "(unset)");
  }
}

}  // namespace
