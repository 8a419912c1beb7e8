/*
 * Checks that ReplaceFileWhole puts new bytes at a path completely or leaves what stood there,
 * judging by the folder itself: its entries, the bytes, the mode and the kind of the target. An
 * empty string from it means success, any other text is the reason for the failure. Each test
 * works in a temporary folder of its own. The write that runs out of room happens in a child
 * process, so that the file size limit does not stay on the test program.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "ReplaceFile.h"
#include "TempFolder.h"

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

// A umask can only be read by setting another, so it is 0 between the two calls and has to be put
// back at once.
mode_t CurrentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

TEST(ReplaceFile, PutsTheBytesInPlaceAsANewFileWouldBeAndLeavesNothingElse) {
  TTempFolder temp;
  const std::filesystem::path csv = temp.Path() / "せいせき.csv";
  const std::string longer(100000, 'x');
  ASSERT_EQ(ReplaceFileWhole(csv, longer), "");
  EXPECT_EQ(FileBytes(csv), longer);
  ASSERT_EQ(ReplaceFileWhole(csv, "short"), "");
  EXPECT_EQ(FileBytes(csv), "short") << "nothing of the longer file is left at its end";
  EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"せいせき.csv"});
  struct stat status {};
  ASSERT_EQ(stat(csv.c_str(), &status), 0);
  // With a mask of 022 this is 0644, where a temporary made by mkstemp and merely renamed would
  // show 0600.
  EXPECT_EQ(status.st_mode & 07777, 0666 & ~CurrentUmask());
}

// A teacher's link to the file on the desktop stays a link, to the new bytes.
TEST(ReplaceFile, ReplacesTheFileThatALinkNames) {
  TTempFolder temp;
  std::filesystem::create_directory(temp.Path() / "share");
  WriteTextFile(temp.Path() / "share" / "class.csv", "old");
  // The link's text is relative: it is resolved from the folder the link is in, not from the
  // working directory.
  std::filesystem::create_symlink("share/class.csv", temp.Path() / "link.csv");
  ASSERT_EQ(ReplaceFileWhole(temp.Path() / "link.csv", "new"), "");
  EXPECT_TRUE(std::filesystem::is_symlink(temp.Path() / "link.csv"));
  EXPECT_EQ(FileBytes(temp.Path() / "share" / "class.csv"), "new");
  EXPECT_EQ(FolderEntries(temp.Path() / "share"), std::vector<std::string>{"class.csv"});
}

// The export in a child process whose files may grow to `limit` bytes, as a full disk or
// a quota would stop it; the child's exit code says whether it reported a failure.
bool FailsWithFileSizeLimit(const std::filesystem::path& path, const std::string& bytes, rlim_t limit) {
  const pid_t child = fork();
  if (child == 0) {
    // With the signal ignored, a write past the limit fails with an error that can be reported,
    // instead of ending the child.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit size{limit, limit};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0) _exit(2);
    const std::string failure = ReplaceFileWhole(path, bytes);
    // 0 stands for a failure told in one line, 1 for none told or one with a line break. The child
    // ends here and never goes on with the parent's tests.
    _exit(!failure.empty() && failure.find('\n') == std::string::npos ? 0 : 1);
  }
  int status = 0;
  // A failed fork gives -1, which waitpid would take to mean any child, so that is ruled out
  // first.
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(ReplaceFile, AnExportCutShortLeavesTheEarlierFileByteForByte) {
  TTempFolder temp;
  const std::filesystem::path csv = temp.Path() / "results.csv";
  const std::string earlier = "\xEF\xBB\xBFなまえ,日時\r\nはると,2026-12-15\r\n";
  WriteTextFile(csv, earlier);
  EXPECT_TRUE(FailsWithFileSizeLimit(csv, std::string(64 * 1024, 'y'), 4096));
  EXPECT_EQ(FileBytes(csv), earlier);
  EXPECT_EQ(FolderEntries(temp.Path()), std::vector<std::string>{"results.csv"}) << "no temporary remains";
}

struct RefusedCase {
  const char* Name;
  std::function<void(const std::filesystem::path& folder)> Make;
  std::filesystem::path Target;  // inside the folder
};

// Where the target cannot be replaced by a file, it says so and leaves the folder as it was.
TEST(ReplaceFile, RefusesWhatIsNoFileAndLeavesItAsItWas) {
  const RefusedCase cases[] = {
      {"a folder", [](const auto& folder) { std::filesystem::create_directory(folder / "out.csv"); },
       "out.csv"},
      {"a pipe", [](const auto& folder) { mkfifo((folder / "out.csv").c_str(), 0600); }, "out.csv"},
      {"a missing folder", [](const auto&) {}, "missing/out.csv"},
      {"a file in place of a folder", [](const auto& folder) { WriteTextFile(folder / "file", "x"); },
       "file/out.csv"},
  };
  for (const RefusedCase& c : cases) {
    TTempFolder temp;
    c.Make(temp.Path());
    const std::filesystem::path target = temp.Path() / c.Target;
    const std::vector<std::string> before = FolderEntries(temp.Path());
    // symlink_status follows no link and gives not_found for a missing target, so the rows without
    // a target compare as well.
    const std::filesystem::file_type kind = std::filesystem::symlink_status(target).type();
    const std::string failure = ReplaceFileWhole(target, "bytes");
    EXPECT_TRUE(failure.starts_with("cannot write " + target.string() + ": ")) << c.Name << ": " << failure;
    EXPECT_EQ(FolderEntries(temp.Path()), before) << c.Name;
    EXPECT_EQ(std::filesystem::symlink_status(target).type(), kind) << c.Name;
  }
}

}  // namespace
