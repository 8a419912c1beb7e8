/*
 * Runs the built program as a separate process on rosters written to a temporary folder, and
 * judges it by its exit code, its two output streams and what the class folder then holds. The
 * fixture writes a valid zipped roster before each test; a test needing other input writes its own
 * file before calling Run. Names taken are read back through TResultStore.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>

#include "ResultStore.h"
#include "RosterFile.h"
#include "ZipWriter.h"

namespace {

// The program run on a roster: its classes listed, one taken into a class folder, and a
// refusal in one line that leaves the folder as it was.
class RosterCommand : public ::testing::Test {
 protected:
  RosterCommand() {
    std::filesystem::create_directory(Class);
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // archive before a process opens it.
    std::ofstream(Zip, std::ios::binary) << ZipOf(RosterFixture("valid"));
  }
  struct TResult {
    int ExitCode;
    QString Out, Err;
  };
  TResult Run(const QStringList& arguments) {
    QProcess process;
    process.start(VENNICORT_EXE, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
  }
  // Must stay first: members are initialised in order of declaration, Class and Zip take their
  // paths from Folder, and the two arguments are made from those.
  QTemporaryDir Folder;
  std::filesystem::path Class = Folder.filePath("4-1").toStdString();
  std::filesystem::path Zip = Folder.filePath("roster.zip").toStdString();
  QString ClassArg = QString::fromStdString(Class.string()), ZipArg = QString::fromStdString(Zip.string());
};

TEST_F(RosterCommand, ListsTheClassesAndTakesOneIntoTheFolder) {
  const TResult listed = Run({"--roster", ZipArg, "--list-classes"});
  EXPECT_EQ(listed.ExitCode, 0) << listed.Err.toStdString();
  EXPECT_EQ(listed.Out.toStdString(),
            "みどり市立さくら小学校\t2026年度\t4年1組\t4 pupils\tclass-4-1\n"
            "みどり市立さくら小学校\t2026年度\t4年2組\t2 pupils\tclass-4-2\n");
  const TResult taken = Run({"--roster", ZipArg, "--class", "4年1組", "--class-folder", ClassArg});
  EXPECT_EQ(taken.ExitCode, 0) << taken.Err.toStdString();
  EXPECT_TRUE(taken.Err.isEmpty());
  EXPECT_EQ(TResultStore(Class).ClassList(),
            (std::vector<std::string>{"青木 はると", "上田 そら", "伊藤 さくら", "大野 ゆい"}));
}

TEST_F(RosterCommand, ACsvOfOneClassNeedsNoClass) {
  const std::filesystem::path csv = Folder.filePath("4年2組.csv").toStdString();
  // The UTF-8 byte order mark must not hide the first heading. The rows stand as 2, 1 while the
  // expected list begins with number 1, so the file's order is not carried over.
  std::ofstream(csv, std::ios::binary)
      << "\xEF\xBB\xBF出席番号,氏名,ふりがな\r\n2,いとう さくら,\r\n1,あべ はると,\r\n";
  const TResult taken = Run({"--roster", QString::fromStdString(csv.string()), "--class-folder", ClassArg});
  EXPECT_EQ(taken.ExitCode, 0) << taken.Err.toStdString();
  EXPECT_EQ(TResultStore(Class).ClassList(), (std::vector<std::string>{"あべ はると", "いとう さくら"}));
}

TEST_F(RosterCommand, ARefusalIsOneLineAndChangesNothing) {
  std::ofstream(Class / kClassListFile) << "あべ\n";
  std::vector<TZipFile> files = RosterFixture("valid");
  // Gives two users the id u-02. The comma in the pattern keeps a longer id from matching.
  for (TZipFile& file : files)
    if (file.Name == "users.csv") file.Bytes.replace(file.Bytes.find("u-03,"), 5, "u-02,");
  std::ofstream(Zip, std::ios::binary | std::ios::trunc) << ZipOf(files);
  const struct {
    QStringList Arguments;
    std::string Err;
  } cases[] = {
      {{"--roster", ZipArg, "--class", "4年1組", "--class-folder", ClassArg},
       "vennicort02: " + Zip.string() + ": users.csv, row 5: the sourcedId \"u-02\" is given twice\n"},
      {{"--roster", ZipArg, "--list-classes"},
       "vennicort02: " + Zip.string() + ": users.csv, row 5: the sourcedId \"u-02\" is given twice\n"},
  };
  for (const auto& c : cases) {
    const TResult refused = Run(c.Arguments);
    EXPECT_EQ(refused.ExitCode, 1);
    EXPECT_EQ(refused.Err.toStdString(), c.Err);
    EXPECT_TRUE(refused.Out.isEmpty());
  }
  // With a valid roster back in place, the missing --class is the one reason left to refuse.
  std::ofstream(Zip, std::ios::binary | std::ios::trunc) << ZipOf(RosterFixture("valid"));
  const TResult unchosen = Run({"--roster", ZipArg, "--class-folder", ClassArg});
  EXPECT_EQ(unchosen.ExitCode, 1);
  EXPECT_EQ(unchosen.Err.toStdString(),
            "vennicort02: " + Zip.string() +
                ": the roster holds 2 classes; choose one with --class (see --list-classes)\n");
  // Hidden entries are listed too, so a temporary file left behind by a refused run would fail
  // here.
  EXPECT_EQ(QDir(ClassArg).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
            QStringList{QString::fromStdString(kClassListFile)});
}

}  // namespace
