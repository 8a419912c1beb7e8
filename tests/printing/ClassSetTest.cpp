#include <QProcess>
#include <QRegularExpression>
#include <array>
#include <memory>

#include "PrintingFixture.h"

namespace {

using TAnswers = std::array<int, 6>;

class ClassSet : public ::testing::Test {
protected:
  int Run(QStringList arguments) {
    QProcess process;
    process.start(VENNICORT_EXE, arguments);
    process.waitForFinished(120000);
    Errors = QString::fromUtf8(process.readAllStandardError()).toStdString();
    return process.exitCode();
  }

  // The six answers of every sheet, row by row, as the key prints them.
  static std::vector<TAnswers> KeyAnswers(const PdfFile& pdf, int keyPage, const char* unit) {
    std::vector<TAnswers> rows;
    const QString text = QString::fromStdString(pdf.Text(keyPage));
    const QRegularExpression number(QString("(-?\\d+)") + unit);
    for (const QString& line : text.split('\n')) {
      if (!line.trimmed().startsWith("No.")) continue;
      TAnswers row{};
      int found = 0;
      for (auto match = number.globalMatch(line); match.hasNext() && found < 6;)
        row[found++] = match.next().captured(1).toInt();
      EXPECT_EQ(found, 6) << line.toStdString();
      rows.push_back(row);
    }
    return rows;
  }

  // What the six gauges of a printed sheet show: the top of each liquid column, read off
  // the page picture and mapped back through the gauge's own scale.
  static TAnswers PaintedValues(const PdfFile& pdf, int page, int scaleMin, int scaleMax) {
    const QImage image = pdf.Page(150, page);
    const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
    const auto red = [&](int x, int y) {
      const QRgb p = image.pixel(x, y);
      return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
    };
    // The outlines of gauge 1 (client x 62) and gauge 6 (client x 1039) give the scale.
    const int row = image.height() / 2;
    int left = -1, right = -1;
    for (int x = 0; x < image.width(); ++x)
      if (dark(x, row)) {
        if (left < 0) left = x;
        right = x;
      }
    const double scale = (right - left) / double(1039 - 62);
    const double originX = left - 62 * scale;
    // Gauge 1's board top (client y 46), above the gap between its numbers and lines.
    const int probe = int(originX + (56 + 47) * scale);
    int top = row;
    while (top > 0 && !dark(probe, top)) --top;
    const double originY = top - 46 * scale;

    TForm host(nullptr);
    auto* gauge = new TThermometer(&host);
    gauge->SetParent(&host);
    gauge->SetBounds(0, 0, 150, 633);
    gauge->SetValueMax(scaleMax);
    gauge->SetValueMin(scaleMin);
    TAnswers values{};
    for (int i = 0; i < 6; ++i) {
      const int x = int(originX + (56 + 168 * i + 75) * scale);
      int y = int(originY + (40 + gauge->Layout().ScaleTopY - 3) * scale);
      while (y < image.height() && !red(x, y)) ++y;
      const double clientY = (y - originY) / scale - 40;
      int best = scaleMin;
      for (int v = scaleMin; v <= scaleMax; ++v)
        if (std::abs(gauge->ValueToY(v) - clientY) < std::abs(gauge->ValueToY(best) - clientY)) best = v;
      values[i] = best;
    }
    return values;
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
