/*
 * Reads temperatures and distances back out of printed PDFs, so that tests can compare the paper
 * with the data. Written answers come from the page's text; drawn ones come from a rendered page,
 * where scans down a pixel column look for dark lines and red liquid. SheetGauge turns a height on
 * a thermometer into a temperature by asking a real TThermometer, so the readings follow its
 * layout. Most positions start from layout units of 1/96 inch inside 10 mm margins, while
 * PaintedValues works out scale and origin from the outlines it finds.
 */
#include "SheetReading.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdlib>

#include "AnswerKey.h"
#include "DaySheet.h"
#include "Form.h"
#include "Thermometer.h"

std::vector<TAnswers> KeyAnswers(const PdfFile& pdf, int keyPage, const char* unit) {
  std::vector<TAnswers> rows;
  const QString text = QString::fromStdString(pdf.Text(keyPage));
  // The unit after the digits keeps the sheet's own number out: with 度, the line "No.3 -5度 12度"
  // gives -5 and 12 but not 3. The unit goes into the pattern unescaped.
  const QRegularExpression number(QString("(-?\\d+)") + unit);
  for (const QString& line : text.split('\n')) {
    if (!line.trimmed().startsWith("No.")) continue;
    TAnswers row{};
    int found = 0;
    for (auto match = number.globalMatch(line); match.hasNext() && found < kGaugeCount;)
      row[found++] = match.next().captured(1).toInt();
    EXPECT_EQ(found, 6) << line.toStdString();
    rows.push_back(row);
  }
  return rows;
}

namespace {

// A gauge of the sheets' size and scale, to map a y back to a temperature.
class SheetGauge {
 public:
  SheetGauge(int scaleMin, int scaleMax) : FGauge(new TThermometer(&FHost)) {
    FGauge->SetParent(&FHost);
    FGauge->SetBounds(0, 0, TThermometer::kWidth, TThermometer::kSheetHeight);
    FGauge->SetValueMax(scaleMax);
    FGauge->SetValueMin(scaleMin);
  }
  int ScaleTopY() const { return FGauge->Layout().ScaleTopY; }
  // Tries each whole degree of the scale. A tie keeps the lower value, and a y beyond either end
  // gives the value at that end.
  int NearestValue(double y) const {
    int best = FGauge->ValueMin();
    for (int v = FGauge->ValueMin(); v <= FGauge->ValueMax(); ++v)
      if (std::abs(FGauge->ValueToY(v) - y) < std::abs(FGauge->ValueToY(best) - y)) best = v;
    return best;
  }

 private:
  // Declared before FGauge because members are built in this order and the constructor hands this
  // form's address to the new gauge.
  TForm FHost{nullptr};
  TThermometer* FGauge;
};

}  // namespace

namespace {

// The 10-pixel allowance in DayKeyPoints is counted at this resolution and does not follow a
// change here.
constexpr int kReducedDpi = 300;

// What a reduced gauge shows whose top-left corner and scale on the page (in page units
// within 10 mm margins) are given: the board's outline (gauge y 6 and 627), found near
// its left edge, gives the scale; the top of the liquid the value.
int ReducedGaugeValue(const QImage& image, TPoint topLeft, double gaugeScale, const SheetGauge& gauge) {
  // At 300 dpi a page unit is 300 / 96 = 3.125 pixels and the margin about 118 pixels.
  const double unit = kReducedDpi / 96.0, margin = 10 / 25.4 * kReducedDpi;
  const auto red = [&](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
  };
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
  const double left = margin + topLeft.X * unit, top = margin + topLeft.Y * unit;
  const double scale = gaugeScale * unit;
  const int edge = int(left + 8 * scale);
  // Both scans start outside the board, 4 units above the gauge's top and 640 below it, and walk
  // inwards to the first dark pixel.
  int boardTop = int(top - 4 * scale), boardBottom = int(top + 640 * scale);
  while (boardTop < image.height() && !dark(edge, boardTop)) ++boardTop;
  while (boardBottom > 0 && !dark(edge, boardBottom)) --boardBottom;
  const double perUnit = (boardBottom - boardTop) / 621.0;
  const int x = int(left + 75 * scale);
  int y = int(boardTop + 34 * perUnit);
  while (y < image.height() && !red(x, y)) ++y;
  // The board's top is gauge y 6, so at 1.5625 pixels a unit, red found 500 pixels below it is
  // gauge y 6 + 320 = 326. Without any red the walk ends at the page's bottom and the lowest value
  // comes back.
  return gauge.NearestValue(6 + (y - boardTop) / perUnit);
}

}  // namespace

// The scale passed in must be the one the sheet was printed with, because the same liquid height
// means another temperature on another range.
TAnswers SetKeyValues(const PdfFile& pdf, int page, int place, int scaleMin, int scaleMax) {
  const QImage image = pdf.Page(kReducedDpi, page);
  const SheetGauge gauge(scaleMin, scaleMax);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    const TSetKeyPlace where = SetKeyGaugePlace(place, i, 1047, 718);
    values[i] = ReducedGaugeValue(image, where.TopLeft, where.Scale, gauge);
  }
  return values;
}

TAnswers DaySheetValues(const PdfFile& pdf, int page, const TScale& scale) {
  const QImage image = pdf.Page(kReducedDpi, page);
  const SheetGauge gauge(scale.Min, scale.Max);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    const TDaySheetPlace where = DayGaugePlace({}, i);
    values[i] = ReducedGaugeValue(image, where.Origin, where.Scale, gauge);
  }
  return values;
}

TAnswers DayKeyTable(const PdfFile& pdf, int page, int place) {
  // The row of blanks, in points from the page's corner (10 mm margins, 0.75 pt a unit).
  const TRect first = DayTableCell(DayKeyPlace(place), 0), last = DayTableCell(DayKeyPlace(place), kGaugeCount - 1);
  const double margin = 10 / 25.4 * 72, unit = 0.75;
  const auto points = [](double value) { return std::to_string(static_cast<int>(value)); };
  const std::string number = std::to_string(page);
  // Cropping to the row of blanks leaves only the temperatures in the text, so the pattern below
  // needs no unit to tell them from other numbers. The crop options take whole points, hence the
  // truncation above.
  const std::string text = Capture({"pdftotext", "-layout", "-f", number, "-l", number, "-x",
                                    points(margin + first.Left * unit), "-y", points(margin + first.Top * unit), "-W",
                                    points((last.Right - first.Left) * unit), "-H",
                                    points((last.Bottom - first.Top) * unit), pdf.Path, "-"});
  TAnswers values{};
  int found = 0;
  const QRegularExpression written("-?\\d+");
  for (auto match = written.globalMatch(QString::fromStdString(text)); match.hasNext() && found < kGaugeCount;)
    values[found++] = match.next().captured().toInt();
  EXPECT_EQ(found, kGaugeCount) << text;
  return values;
}

std::vector<double> DaySheetTensApart(const PdfFile& pdf, int page) {
  const QImage image = pdf.Page(kReducedDpi, page);
  const double unit = kReducedDpi / 96.0, margin = 10 / 25.4 * kReducedDpi;
  const TDaySheetPlace where = DayGaugePlace({}, 0);
  const double scale = where.Scale * unit;
  // Only the ten-degree lines reach this far left of the tube: the five's and the one's
  // are shorter, the numbers stand further left; the board's outline closes the column.
  const int x = int(margin + (where.Origin.X + (TThermometer::kWidth / 2.0 - 21) * where.Scale) * unit);
  const int top = int(margin + where.Origin.Y * unit + 8 * scale);
  const int bottom = int(margin + where.Origin.Y * unit + (TThermometer::kSheetHeight - 8) * scale);
  std::vector<double> lines;
  for (int y = top, run = 0; y <= bottom; ++y) {
    const bool dark = qGray(image.pixel(x, y)) < 100;
    // A line is recorded at the first light pixel after it, at its middle: dark rows 100 to 103
    // end at y 104 with run 4 and give 102. A run still dark at the bottom is not counted.
    if (!dark && run > 0) lines.push_back(y - run / 2.0);
    run = dark ? run + 1 : 0;
  }
  std::vector<double> gaps;
  for (std::size_t i = 1; i < lines.size(); ++i) gaps.push_back((lines[i] - lines[i - 1]) / kReducedDpi * 25.4);
  return gaps;
}

TAnswers DayKeyPoints(const PdfFile& pdf, int page, int place, const TDayGraphRange& range) {
  const QImage image = pdf.Page(kReducedDpi, page);
  const double unit = kReducedDpi / 96.0, margin = 10 / 25.4 * kReducedDpi;
  const auto pixel = [&](TPoint at) { return QPoint(int(margin + at.X * unit), int(margin + at.Y * unit)); };
  const TDaySheetPlace sheet = DayKeyPlace(place);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    // Down the hour's line the dot is the longest dark run; the lines between dots meet
    // it there, the grid's lines are thin.
    const int x = pixel(DayGraphPoint(sheet, range, i, range.High)).x();
    // The extra 10 pixels here and below let a dot at either end of the range be measured whole.
    const int top = pixel(DayGraphPoint(sheet, range, i, range.High)).y() - 10;
    const int bottom = pixel(DayGraphPoint(sheet, range, i, range.Low)).y() + 10;
    int bestStart = -1, bestLength = 0;
    for (int y = top, run = 0; y <= bottom; ++y) {
      run = qGray(image.pixel(x, y)) < 100 ? run + 1 : 0;
      if (run > bestLength) {
        bestLength = run;
        // A run of 15 ending at y 212 starts at 198, which puts the dot's centre at 205. Of equal
        // runs the topmost stays.
        bestStart = y - run + 1;
      }
    }
    const double found = bestStart + (bestLength - 1) / 2.0;
    // Each degree is compared in pixels through the same DayGraphPoint that gave the scan its
    // limits.
    int best = range.Low;
    for (int v = range.Low; v <= range.High; ++v)
      if (std::abs(pixel(DayGraphPoint(sheet, range, i, v)).y() - found) <
          std::abs(pixel(DayGraphPoint(sheet, range, i, best)).y() - found))
        best = v;
    values[i] = best;
  }
  return values;
}

TAnswers PaintedValues(const PdfFile& pdf, int page, int scaleMin, int scaleMax) {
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
  // With left 157 and right 1623 the scale is 1466 / 977, about 1.5 pixels a client unit, and
  // originX about 64.
  const double scale = (right - left) / double(1039 - 62);
  const double originX = left - 62 * scale;
  // Gauge 1's board top (client y 46), above the gap between its numbers and lines.
  const int probe = int(originX + (56 + 47) * scale);
  // Walks up from the middle of the page, inside the board, so the first dark pixel met is the
  // board's top edge.
  int top = row;
  while (top > 0 && !dark(probe, top)) --top;
  const double originY = top - 46 * scale;

  const SheetGauge gauge(scaleMin, scaleMax);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    const int x = int(originX + (56 + 168 * i + 75) * scale);
    // Starts 3 units above the scale's top, so liquid standing at scaleMax is still met from
    // above. 40 is the gauges' top in the window and is taken off again below to get a gauge y.
    int y = int(originY + (40 + gauge.ScaleTopY() - 3) * scale);
    while (y < image.height() && !red(x, y)) ++y;
    values[i] = gauge.NearestValue((y - originY) / scale - 40);
  }
  return values;
}
