#include <QProcess>
#include <memory>

#include "PrintingFixture.h"
#include "SheetReading.h"

namespace {

class ClassSet : public ::testing::Test {
protected:
  int Run(QStringList arguments) {
    QProcess process;
    process.start(VENNICORT_EXE, arguments);
    process.waitForFinished(120000);
    Errors = QString::fromUtf8(process.readAllStandardError()).toStdString();
    return process.exitCode();
  }

  QTemporaryDir Folder;
  std::string Errors;
};

TEST_F(ClassSet, FiveNumberedSheetsAndAKeyThatSaysWhatTheGaugesShow) {
  const std::string path = Folder.filePath("class.pdf").toStdString();
  // The random range 0..50 reaches beyond the scale's top 40.
  ASSERT_EQ(Run({"--print-to-pdf", QString::fromStdString(path), "--sheets", "5", "--answer-key",
                 "--seed", "7", "--scale-max", "40", "--unit", "celsius"}),
            0)
      << Errors;
  const PdfFile pdf(path);
  ASSERT_EQ(pdf.Info("Pages"), "6");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
  EXPECT_EQ(pdf.Info("Page size").substr(0, 9), "842 x 595");
  const std::string key = pdf.Text(6);
  EXPECT_NE(key.find("こたえ"), std::string::npos);
  EXPECT_NE(key.find("目盛の最大値:40"), std::string::npos);
  EXPECT_NE(key.find("年"), std::string::npos);
  const std::vector<TAnswers> answers = KeyAnswers(pdf, 6, "℃");
  ASSERT_EQ(answers.size(), 5u);
  bool sawTheTop = false;
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const std::string text = pdf.Text(sheet);
    EXPECT_NE(text.find("No." + std::to_string(sheet)), std::string::npos) << sheet;
    EXPECT_EQ(text.find("こたえ"), std::string::npos);
    EXPECT_EQ(PaintedValues(pdf, sheet, -20, 40), answers[sheet - 1]) << "sheet " << sheet;
    for (int value : answers[sheet - 1]) {
      EXPECT_LE(value, 40);
      sawTheTop = sawTheTop || value == 40;
    }
  }
  EXPECT_TRUE(sawTheTop) << "no draw beyond the scale was clamped; choose another seed";
}

TEST_F(ClassSet, TheSameSeedGivesTheSameSheetsAndAnotherSeedOthers) {
  const auto print = [&](const char* name, const char* seed) {
    const QString path = Folder.filePath(name);
    EXPECT_EQ(Run({"--print-to-pdf", path, "--sheets", "3", "--answer-key", "--seed", seed, "--step", "1"}), 0)
        << Errors;
    return std::make_unique<PdfFile>(path.toStdString());
  };
  const auto first = print("a.pdf", "12345"), again = print("b.pdf", "12345"), other = print("c.pdf", "54321");
  EXPECT_EQ(first->Text(4), again->Text(4));
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(first->Page(60, page), again->Page(60, page)) << page;
  EXPECT_NE(KeyAnswers(*first, 4, "度"), KeyAnswers(*other, 4, "度"));
}

TEST_F(ClassSet, PrintsAsOneJobThroughTheSpooler) {
  Daemon().Start();
  Daemon().AddQueue();
  EXPECT_EQ(Run({"--print", "--printer", CupsDaemon::kQueue, "--sheets", "5", "--answer-key"}), 0) << Errors;
  EXPECT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
  const PdfFile printed(Daemon().OutputFile());
  EXPECT_EQ(printed.Info("Pages"), "6");
  EXPECT_EQ(printed.Info("Page size").substr(0, 9), "842 x 595");
  Daemon().Stop();
}

}  // namespace
