#include "SheetReading.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <cstdlib>

#include "AnswerKey.h"
#include "Form.h"
#include "Thermometer.h"

std::vector<TAnswers> KeyAnswers(const PdfFile& pdf, int keyPage, const char* unit) {
  std::vector<TAnswers> rows;
  const QString text = QString::fromStdString(pdf.Text(keyPage));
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
  int NearestValue(double y) const {
    int best = FGauge->ValueMin();
    for (int v = FGauge->ValueMin(); v <= FGauge->ValueMax(); ++v)
      if (std::abs(FGauge->ValueToY(v) - y) < std::abs(FGauge->ValueToY(best) - y)) best = v;
    return best;
  }

 private:
  TForm FHost{nullptr};
  TThermometer* FGauge;
};

}  // namespace

TAnswers SetKeyValues(const PdfFile& pdf, int page, int place, int scaleMin, int scaleMax) {
  constexpr int kDpi = 300;
  const QImage image = pdf.Page(kDpi, page);
  const double unit = kDpi / 96.0, margin = 10 / 25.4 * kDpi;
  const auto red = [&](int x, int y) {
    const QRgb p = image.pixel(x, y);
    return qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
  };
  const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 100; };
  const SheetGauge gauge(scaleMin, scaleMax);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    const TSetKeyPlace where = SetKeyGaugePlace(place, i, 1047, 718);
    const double left = margin + where.TopLeft.X * unit, top = margin + where.TopLeft.Y * unit;
    const double scale = where.Scale * unit;
    // The board's outline (gauge y 6 and 627), found near the left edge, gives the scale.
    const int edge = int(left + 8 * scale);
    int boardTop = int(top - 4 * scale), boardBottom = int(top + 640 * scale);
    while (boardTop < image.height() && !dark(edge, boardTop)) ++boardTop;
    while (boardBottom > 0 && !dark(edge, boardBottom)) --boardBottom;
    const double perUnit = (boardBottom - boardTop) / 621.0;
    const int x = int(left + 75 * scale);
    int y = int(boardTop + 34 * perUnit);
    while (y < image.height() && !red(x, y)) ++y;
    values[i] = gauge.NearestValue(6 + (y - boardTop) / perUnit);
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
  const double scale = (right - left) / double(1039 - 62);
  const double originX = left - 62 * scale;
  // Gauge 1's board top (client y 46), above the gap between its numbers and lines.
  const int probe = int(originX + (56 + 47) * scale);
  int top = row;
  while (top > 0 && !dark(probe, top)) --top;
  const double originY = top - 46 * scale;

  const SheetGauge gauge(scaleMin, scaleMax);
  TAnswers values{};
  for (int i = 0; i < kGaugeCount; ++i) {
    const int x = int(originX + (56 + 168 * i + 75) * scale);
    int y = int(originY + (40 + gauge.ScaleTopY() - 3) * scale);
    while (y < image.height() && !red(x, y)) ++y;
    values[i] = gauge.NearestValue((y - originY) / scale - 40);
  }
  return values;
}
