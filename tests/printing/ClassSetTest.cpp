/*
 * Runs the program with command-line settings, then reads back the PDF it made and checks that the
 * answer key agrees with the temperatures painted on the sheets. One fixture gives each test its
 * own folder and runs the program as the test asks; the other prints 99 sheets once and lets its
 * tests share that file. The numbered sheets come first in a PDF and the key pages after them, so
 * a set of 5 sheets has its key on page 6. One test goes through a spooler queue instead of
 * straight to a file.
 */
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <memory>

#include "PrintingFixture.h"
#include "SheetReading.h"

namespace {

// Folder goes away with the test object, so the tests can't meet each other's files.
class ClassSet : public ::testing::Test {
 protected:
  // Blocks until the program ends or 120000 ms have passed, because its exit code and the whole of
  // its messages are there only then. Errors is overwritten by each run, so a test prints it with
  // the check of that same run.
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
  // The random range 0..50 reaches beyond the scale's top 40 and is brought inside it.
  ASSERT_EQ(Run({"--print-to-pdf", QString::fromStdString(path), "--sheets", "5", "--answer-key", "--seed",
                 "7", "--scale-max", "40", "--unit", "celsius"}),
            0)
      << Errors;
  const PdfFile pdf(path);
  // The checks below read pages 1 to 6, so a wrong page count ends the test here.
  ASSERT_EQ(pdf.Info("Pages"), "6");
  EXPECT_EQ(pdf.Info("Title"), "Vennicort02");
  EXPECT_EQ(pdf.Info("Page size").substr(0, 9), "842 x 595");
  const std::string key = pdf.Text(6);
  EXPECT_NE(key.find("こたえ"), std::string::npos);
  EXPECT_NE(key.find("目盛の最大値:40"), std::string::npos);
  EXPECT_NE(key.find("年"), std::string::npos);
  const std::vector<TAnswers> answers = KeyAnswers(pdf, 6, "℃");
  // Five rows are required before answers[sheet - 1] is used as an index.
  ASSERT_EQ(answers.size(), 5u);
  bool sawTheTop = false;
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const std::string text = pdf.Text(sheet);
    EXPECT_NE(text.find("No." + std::to_string(sheet)), std::string::npos) << sheet;
    EXPECT_EQ(text.find("こたえ"), std::string::npos);
    // Measured from the painted columns, not from text, so this compares the drawing with the key.
    // The bounds turn a column's height into degrees and must be those of the printed scale, here
    // -20..40.
    EXPECT_EQ(PaintedValues(pdf, sheet, -20, 40), answers[sheet - 1]) << "sheet " << sheet;
    for (int value : answers[sheet - 1]) {
      EXPECT_LE(value, 40);
      sawTheTop = sawTheTop || value == 40;
    }
  }
  EXPECT_TRUE(sawTheTop) << "no draw reached the scale's top; choose another seed";
}

// Set sheets: empty tubes with the temperature to show in each blank, always on a line;
// the key draws each sheet's gauges reduced, with the right columns.
TEST_F(ClassSet, SetSheetsWithTheirKeyOfReducedGauges) {
  const QString path = Folder.filePath("set.pdf");
  ASSERT_EQ(Run({"--print-to-pdf", path, "--sheets", "5", "--answer-key", "--exercise", "set", "--seed", "4",
                 "--lines", "5", "--step", "1"}),
            0)
      << Errors;
  const PdfFile pdf(path.toStdString());
  ASSERT_EQ(pdf.Info("Pages"), "6");
  const QRegularExpression target("(-?\\d+)度");
  const QString key = QString::fromStdString(pdf.Text(6));
  for (int sheet = 1; sheet <= 5; ++sheet) {
    const QString text = QString::fromStdString(pdf.Text(sheet));
    EXPECT_TRUE(text.contains("ぼうを ぬって あらわしましょう。")) << sheet;
    EXPECT_TRUE(text.contains("No." + QString::number(sheet))) << sheet;
    // -20 is the bottom of this scale, so six readings of -20 mean six empty tubes.
    EXPECT_EQ(PaintedValues(pdf, sheet, -20, 50), (TAnswers{-20, -20, -20, -20, -20, -20}))
        << "sheet " << sheet << ": no column above the bulb";
    // The blanks: the one line with six temperatures.
    TAnswers blanks{};
    int found = 0;
    for (const QString& line : text.split('\n')) {
      if (line.contains("目盛")) continue;
      TAnswers row{};
      int count = 0;
      // The limit on count keeps the writes inside row, however many temperatures a line holds.
      for (auto match = target.globalMatch(line); match.hasNext() && count < kGaugeCount;)
        row[count++] = match.next().captured(1).toInt();
      // The comma puts both steps under the if: the row is kept and counted only when all six
      // places are filled. A second such line would make found 2 and fail the check below.
      if (count == 6) blanks = row, ++found;
    }
    ASSERT_EQ(found, 1) << text.toStdString();
    // With a step of 1 a value such as 23 could be drawn, but a line stands only at every fifth
    // degree. The remainder is 0 for negative multiples such as -15 too.
    for (int value : blanks) EXPECT_EQ(value % 5, 0) << "on a line";
    EXPECT_EQ(SetKeyValues(pdf, 6, sheet - 1, -20, 50), blanks) << "sheet " << sheet;
    EXPECT_TRUE(key.contains("No." + QString::number(sheet)));
  }
}

// The white around a page's ink, in millimetres: left, top, right, bottom.
std::array<double, 4> Margins(const QImage& page, int dpi) {
  // Each bound starts beyond the opposite edge, so the first dark pixel sets all four. A page
  // without ink keeps these values and gives its full width or height as every margin.
  int left = page.width(), top = page.height(), right = -1, bottom = -1;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 240) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
  const double mm = 25.4 / dpi;
  return {left * mm, top * mm, (page.width() - 1 - right) * mm, (page.height() - 1 - bottom) * mm};
}

// A class set of 99 with its key from the README's example settings, made once for the
// tests below.
class ClassOf99 : public ::testing::Test {
 protected:
  // Runs once before the first test of the suite. The results are static because no test object
  // exists yet.
  static void SetUpTestSuite() {
    Folder = new QTemporaryDir;
    QProcess process;
    process.start(VENNICORT_EXE,
                  {"--print-to-pdf", Folder->filePath("class.pdf"), "--sheets", "99", "--answer-key",
                   "--seed", "99", "--scale-max", "40", "--unit", "celsius", "--step", "1"});
    process.waitForFinished(120000);
    Errors = new QString(QString::fromUtf8(process.readAllStandardError()));
    Pdf = new PdfFile(Folder->filePath("class.pdf").toStdString());
  }
  static void TearDownTestSuite() {
    // The reader goes first, while the folder with its file still exists.
    delete Pdf;
    delete Errors;
    delete Folder;
  }
  // Joins the rows of key pages 100 to 102 in sheet order, so that row sheet - 1 belongs to that
  // sheet over all three pages.
  static std::vector<TAnswers> Key() {
    std::vector<TAnswers> rows;
    for (int page = 100; page <= 102; ++page) {
      const std::vector<TAnswers> more = KeyAnswers(*Pdf, page, "℃");
      rows.insert(rows.end(), more.begin(), more.end());
    }
    return rows;
  }
  static inline QTemporaryDir* Folder = nullptr;
  static inline QString* Errors = nullptr;
  static inline PdfFile* Pdf = nullptr;
};

TEST_F(ClassOf99, TheKeyRunsOverNumberedPagesAndSaysWhatEachSheetShows) {
  ASSERT_EQ(Pdf->Info("Pages"), "102") << Errors->toStdString();
  for (int page = 1; page <= 3; ++page) {
    const std::string text = Pdf->Text(99 + page);
    EXPECT_NE(text.find("こたえ"), std::string::npos) << page;
    EXPECT_NE(text.find(std::to_string(page) + "/3"), std::string::npos) << page;
    EXPECT_NE(text.find("①"), std::string::npos) << page;
  }
  const std::vector<TAnswers> key = Key();
  ASSERT_EQ(key.size(), 99u);
  const QString lastPage = QString::fromStdString(Pdf->Text(102));
  // The white space after the number makes sure that 99 is the whole number and not the start of a
  // longer one.
  EXPECT_TRUE(lastPage.contains(QRegularExpression("No\\.99\\s"))) << lastPage.toStdString();
  for (int sheet : {1, 35, 36, 99})
    EXPECT_EQ(PaintedValues(*Pdf, sheet, -20, 40), key[sheet - 1]) << "sheet " << sheet;
}

// Only the drawn share of the range sits on the scale's top line: 1 of the 41 values
// 0..40, not every draw from 40 to 50 as well.
TEST_F(ClassOf99, TheRangeIsBroughtInsideTheScaleAndSaidSo) {
  EXPECT_EQ(*Errors,
            "vennicort02: the random range 0..50 reached beyond the scale -20..40 and became 0..40 by the "
            "settings' "
            "rules\n");
  int atTheTop = 0;
  for (const TAnswers& row : Key()) atTheTop += static_cast<int>(std::count(row.begin(), row.end(), 40));
  // 99 sheets of 6 gauges are 594 draws, and 594 / 41 is about 14 on the top line. Three times
  // that is allowed, 43 in whole numbers. If all of 40..50 ended at 40, 11 of 51 values would, or
  // about 128 gauges.
  EXPECT_LE(atTheTop, 3 * 594 / 41) << "gauges on the top line";
}

TEST_F(ClassOf99, SheetsKeepFiveAndTheKeyTenMillimetresOfWhite) {
  constexpr int kDpi = 100;
  const double pixel = 25.4 / kDpi;
  for (int page : {1, 99, 100, 102}) {
    const double least = page <= 99 ? 5 : 10;
    const std::array<double, 4> margins = Margins(Pdf->Page(kDpi, page), kDpi);
    // At 100 dpi a pixel is 0.254 mm; one is added because ink that touches a pixel only partly
    // can darken all of it.
    for (double margin : margins) EXPECT_GE(margin + pixel, least) << "page " << page;
  }
}

// The read key of a class of 35 on one page, every row readable.
TEST_F(ClassSet, TheKeyOfAClassOf35FitsOnOnePage) {
  const QString path = Folder.filePath("class35.pdf");
  ASSERT_EQ(Run({"--print-to-pdf", path, "--sheets", "35", "--answer-key", "--seed", "3"}), 0) << Errors;
  const PdfFile pdf(path.toStdString());
  ASSERT_EQ(pdf.Info("Pages"), "36");
  EXPECT_EQ(KeyAnswers(pdf, 36, "度").size(), 35u);
  EXPECT_EQ(pdf.Text(36).find("1/"), std::string::npos) << "no page numbers for one page";
}

// A set key of seven sheets: six on the first page, the seventh on a second, numbered.
TEST_F(ClassSet, ASetKeyOfSevenSheetsRunsOverTwoNumberedPages) {
  const QString path = Folder.filePath("set7.pdf");
  ASSERT_EQ(
      Run({"--print-to-pdf", path, "--sheets", "7", "--answer-key", "--exercise", "set", "--seed", "4"}), 0)
      << Errors;
  const PdfFile pdf(path.toStdString());
  ASSERT_EQ(pdf.Info("Pages"), "9");
  EXPECT_NE(pdf.Text(8).find("1/2"), std::string::npos) << pdf.Text(8);
  EXPECT_NE(pdf.Text(9).find("2/2"), std::string::npos) << pdf.Text(9);
  EXPECT_NE(pdf.Text(9).find("No.7"), std::string::npos);
}

// Every fifth rule of the key is darker, so that the eye keeps to its row.
TEST_F(ClassOf99, EveryFifthRuleOfTheKeyIsDarker) {
  constexpr int kDpi = 192;
  const QImage page = Pdf->Page(kDpi, 100);
  const double unit = kDpi / 96.0, margin = 10 / 25.4 * kDpi;
  // At 192 dpi a layout unit is 2 pixels and the margin about 75.6, which puts x at 225.
  const int x = int(margin + 75 * unit);  // right of "No.", left of gauge 1's answer
  for (int sheet = 1; sheet <= 10; ++sheet) {
    // For sheet 5 this is 75.6 + (88 + 24 + 85 - 1) * 2, so y is 467. The darkest of rows 465 to
    // 469 is taken, which allows for rounding.
    const int y = int(margin + (88 + 24 + sheet * 17 - 1) * unit);
    int darkest = 255;
    for (int dy = -2; dy <= 2; ++dy) darkest = std::min(darkest, qGray(page.pixel(x, y + dy)));
    if (sheet % 5 == 0) EXPECT_LT(darkest, 160) << "sheet " << sheet;
    else EXPECT_GT(darkest, 160) << "sheet " << sheet;
  }
}

TEST_F(ClassSet, TheSameSeedGivesTheSameSheetsAndAnotherSeedOthers) {
  // EXPECT is used because ASSERT returns without a value and can't stand in a lambda that returns
  // one.
  const auto print = [&](const char* name, const char* seed) {
    const QString path = Folder.filePath(name);
    EXPECT_EQ(Run({"--print-to-pdf", path, "--sheets", "3", "--answer-key", "--seed", seed, "--step", "1"}),
              0)
        << Errors;
    return std::make_unique<PdfFile>(path.toStdString());
  };
  const auto first = print("a.pdf", "12345"), again = print("b.pdf", "12345"),
             other = print("c.pdf", "54321");
  // Page 4 is the key after three sheets. Equal seeds must agree in the key's text and in every
  // pixel of the sheets; for the other seed different answers are enough.
  EXPECT_EQ(first->Text(4), again->Text(4));
  for (int page = 1; page <= 3; ++page) EXPECT_EQ(first->Page(60, page), again->Page(60, page)) << page;
  EXPECT_NE(KeyAnswers(*first, 4, "度"), KeyAnswers(*other, 4, "度"));
}

TEST_F(ClassSet, PrintsAsOneJobThroughTheSpooler) {
  Daemon().Start();
  Daemon().AddQueue();
  EXPECT_EQ(Run({"--print", "--printer", CupsDaemon::kQueue, "--sheets", "5", "--answer-key"}), 0) << Errors;
  // The output file is read only after the job is reported as completed.
  EXPECT_EQ(Daemon().WaitForJob("Vennicort02"), "completed");
  const PdfFile printed(Daemon().OutputFile());
  EXPECT_EQ(printed.Info("Pages"), "6");
  EXPECT_EQ(printed.Info("Page size").substr(0, 9), "842 x 595");
  Daemon().Stop();
}

}  // namespace
