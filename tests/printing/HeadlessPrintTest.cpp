/*
 * Runs the built program as its own process with --print-to-pdf, once into a temporary folder and
 * once into a subfolder that does not exist, and checks the exit code, the PDF and the error text.
 */
#include <QFile>
#include <QProcess>

#include "PrintingFixture.h"

namespace {

class HeadlessPrint : public ::testing::Test {
 protected:
  QTemporaryDir Folder;
};

TEST_F(HeadlessPrint, WritesTheSheetAsAnA4LandscapePdf) {
  const std::string path = Folder.filePath("sheet.pdf").toStdString();
  // Starts at -1 so that a run which sets no exit code fails the check below.
  int exitCode = -1;
  Capture({VENNICORT_EXE, "--print-to-pdf", path}, &exitCode);
  EXPECT_EQ(exitCode, 0);
  const PdfFile pdf(path);
  EXPECT_EQ(pdf.Info("Pages"), "1");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
  EXPECT_EQ(pdf.Info("Page size"), "842 x 595 pts (A4)");
  EXPECT_NE(pdf.Text().find("目盛の数字:10度ごと"), std::string::npos);
}

TEST_F(HeadlessPrint, AFailureIsOneLineAndLeavesNoFile) {
  const QString path = Folder.filePath("missing/sheet.pdf");
  QProcess process;
  process.start(VENNICORT_EXE, {"--print-to-pdf", path});
  ASSERT_TRUE(process.waitForFinished(60000));
  EXPECT_NE(process.exitCode(), 0);
  const QString errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
  EXPECT_EQ(errors, "vennicort02: cannot write the file \"" + path + "\"") << "in the usage text's English";
  EXPECT_FALSE(QFile::exists(path));
}

}  // namespace
