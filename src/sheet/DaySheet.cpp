#include "DaySheet.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "AnswerKey.h"
#include "Canvas.h"
#include "PrintJob.h"
#include "SettingsCatalogue.h"
#include "Thermometer.h"

namespace {

// The sheet as laid out at scale 1, in page units.
// The thermometers as large as the left half allows, so that a child can count the lines.
constexpr int kGaugeLeft = 6, kGaugePitch = 86, kGaugeTop = 70;
constexpr double kGaugeScale = 0.54;
constexpr int kTableTop = 428, kTableRow = 34, kTableHead = 110, kTableCell = 68;
constexpr int kQuestionsTop = 512, kQuestionPitch = 62;
constexpr int kGraphLeft = 628, kGraphTop = 108, kGraphHour = 64, kGraphHeight = 512;
// Where the side leaves 0 out, 0 stays at the foot and the break mark stands in this gap.
constexpr int kBreakGap = 32;

// The rows of the graph's side: the lowest shown temperature's and the height of a degree.
double LowestRow(const TDayGraphRange& range) { return kGraphTop + kGraphHeight - (range.Broken ? kBreakGap : 0); }
double DegreeHeight(const TDayGraphRange& range) {
  return (LowestRow(range) - kGraphTop) / std::max(1, range.High - range.Low);
}

// The right edge of 「（時）」 beside the hours' foot: the sheet's edge, or further where
// larger lettering needs it (two ems: its brackets are half-width in the proportional face).
int HoursCaptionRight(int numbers) {
  return std::max(kDaySheetWidth, kGraphLeft + kGaugeCount * kGraphHour + 2 + 2 * numbers);
}

// Draws in the sheet's units; the canvas places them.
class TSheetPen {
 public:
  explicit TSheetPen(TCanvas& canvas) : FCanvas(canvas) {}
  // `line`: the name line's face, fixed and underlined as on the other sheets.
  void Text(const std::string& text, int left, int top, int right, int height, int fontHeight,
            unsigned format = DT_LEFT, bool line = false) {
    FCanvas.Brush.Style = bsClear;
    FCanvas.Font = TFont{line ? kFixedGothic : kProportionalGothic, -fontHeight, line, clWindowText};
    FCanvas.DrawText(text, -1, {left, top, right, top + height}, format);
  }
  void Line(double x1, double y1, double x2, double y2, int width = 1, TColor color = clBlack) {
    FCanvas.Pen = {psSolid, color, width};
    FCanvas.MoveTo(x1, y1);
    FCanvas.LineTo(x2, y2);
  }
  // A point of the graph: a hairline round it, so that it stays a round dot at any scale.
  void Dot(TPointF at, int radius) {
    FCanvas.Pen = {psSolid, clBlack, 0};
    FCanvas.Brush = {bsSolid, clBlack};
    FCanvas.Circle(at.X, at.Y, radius);
  }

 private:
  TCanvas& FCanvas;
};

void PaintGauges(TPrintJob& job, const TDaySheetContent& content, const TSheetSettings& settings,
                 const TDaySheetPlace& sheet) {
  TThermometer gauge(nullptr);
  gauge.SetBounds(0, 0, TThermometer::kWidth, TThermometer::kSheetHeight);
  gauge.AssignLooks(DayGaugeLooks(settings.Looks, content.Day));
  for (int i = 0; i < kGaugeCount; ++i) {
    gauge.SetValue(content.Day.Values[static_cast<std::size_t>(i)]);
    const TDaySheetPlace where = DayGaugePlace(sheet, i);
    job.PrintControl(gauge, where.Origin.X, where.Origin.Y, where.Scale);
  }
}

void PaintTable(TSheetPen& pen, const TDaySheetContent& content, const std::string& unit) {
  const int right = kTableHead + kGaugeCount * kTableCell;
  for (int row = 0; row <= 2; ++row) pen.Line(0, kTableTop + row * kTableRow, right, kTableTop + row * kTableRow);
  pen.Line(0, kTableTop, 0, kTableTop + 2 * kTableRow);
  for (int col = 0; col <= kGaugeCount; ++col) {
    const int x = kTableHead + col * kTableCell;
    pen.Line(x, kTableTop, x, kTableTop + 2 * kTableRow);
  }
  pen.Text("時こく", 8, kTableTop + 8, kTableHead, 24, 16);
  pen.Text(UnitText(utDayTable, unit), 8, kTableTop + kTableRow + 8, kTableHead, 24, 16);
  for (int i = 0; i < kGaugeCount; ++i) {
    const int left = kTableHead + i * kTableCell;
    pen.Text(HourName(i), left, kTableTop + 8, left + kTableCell - 14, 24, 16, DT_RIGHT);
    if (content.Shows(i))
      pen.Text(std::to_string(content.Day.Values[static_cast<std::size_t>(i)]), left, kTableTop + kTableRow + 6,
               left + kTableCell - 14, 26, 20, DT_RIGHT);
  }
}

void PaintQuestions(TSheetPen& pen, const TDaySheetContent& content, const std::string& unit) {
  const TDay& day = content.Day;
  const std::string change = std::to_string(std::abs(DayChange(day)));
  const struct {
    std::string Question, Answer, Unit;
  } questions[] = {
      {DayQuestion(kDayHottestQuestion, day, unit), std::to_string(HottestHour(day)), "時"},
      {DayQuestion(kDayChangeQuestion, day, unit), change, UnitText(utAlone, unit)},
      {DayQuestion(kDayWeatherQuestion, day, unit), WeatherName(day.Weather), ""},
  };
  for (int q = 0; q < 3; ++q) {
    const int top = kQuestionsTop + q * kQuestionPitch;
    pen.Text(questions[q].Question, 0, top, 600, 24, 17);
    pen.Text("こたえ（", 40, top + 28, 140, 24, 17);
    if (content.Answers) pen.Text(questions[q].Answer, 120, top + 26, 210, 26, 20, DT_RIGHT);
    pen.Text("）" + questions[q].Unit, 224, top + 28, 300, 24, 17);
  }
}

// The grid to draw in: a line every degree, a stronger one every 5, hours along the
// bottom on their own lines, a break mark where the side does not start at 0; the points
// given, and a line between neighbouring ones. Each text keeps its edge toward the grid
// whatever its size: the side's numbers their right edge, the hours their top, the
// captions above the grid their foot.
void PaintGraph(TSheetPen& pen, const TDayGraphRange& range, const TDayPoints& points, const std::string& unit,
                const TDayGraphLettering& lettering) {
  const int right = kGraphLeft + kGaugeCount * kGraphHour, bottom = kGraphTop + kGraphHeight;
  const int n = lettering.Numbers, title = lettering.Title;
  pen.Text("1日の 気温の 変わり方", kGraphLeft + 60, kGraphTop - 36 - title, kDaySheetWidth, title + 6, title);
  pen.Text(UnitText(utDaySide, unit), kGraphLeft - 58, kGraphTop - 16 - n, kGraphLeft + 20, n + 6, n);
  // Centred on its line, room for three characters (-15).
  const auto sideNumber = [&](int value, int y) {
    pen.Text(std::to_string(value), kGraphLeft - lettering.Gap - 3 * n - 2, y - (n + 4) / 2, kGraphLeft - lettering.Gap,
             n + 4, n, DT_RIGHT);
  };
  const double lowest = LowestRow(range), perDegree = DegreeHeight(range);
  for (int value = range.Low; value <= range.High; ++value) {
    const double y = lowest - (value - range.Low) * perDegree;
    const bool five = value % 5 == 0;
    pen.Line(kGraphLeft, y, right, y, 1, five ? clBlack : clGray);
    if (five) sideNumber(value, static_cast<int>(y));
  }
  for (int i = 0; i < kGaugeCount; ++i) {
    const double x = kGraphLeft + (i + 0.5) * kGraphHour;
    pen.Line(x, kGraphTop, x, bottom, 1, clGray);
    // A two-digit hour centred under its line.
    const int hourRight = static_cast<int>(x) + n / 2 + 2;
    pen.Text(std::to_string(kFirstHour + i), hourRight - 3 * n + 3, bottom + 6, hourRight, n + 6, n, DT_RIGHT);
  }
  pen.Text("（時）", right + 2, bottom + 6, HoursCaptionRight(n), n + 6, n);
  pen.Line(kGraphLeft, kGraphTop, kGraphLeft, bottom + 1, 2);
  pen.Line(kGraphLeft, bottom, right, bottom, 2);
  if (range.Broken) {
    // 0 at the foot, then two slanted strokes across the side for the degrees left out.
    sideNumber(0, bottom);
    const double y = bottom - kBreakGap / 2.0;
    pen.Line(kGraphLeft - 2, y - 5, kGraphLeft + 3, y + 5, 6, clWhite);
    for (double at : {y - 4.0, y + 4.0}) pen.Line(kGraphLeft - 9, at + 4, kGraphLeft + 9, at - 4, 2);
  }
  const auto point = [&](std::size_t i) { return DayGraphAt(range, static_cast<int>(i), *points[i]); };
  for (std::size_t i = 1; i < points.size(); ++i)
    if (points[i] && points[i - 1]) pen.Line(point(i - 1).X, point(i - 1).Y, point(i).X, point(i).Y, kDayGraphLineWidth);
  for (std::size_t i = 0; i < points.size(); ++i)
    if (points[i]) pen.Dot(point(i), kDayGraphDotRadius);
}

}  // namespace

TThermometerLooks DayGaugeLooks(const TThermometerLooks& looks, const TDay& day) {
  const TScale scale = DayScale(day, looks.Scale());
  TThermometerLooks fitted = looks;
  fitted.ValueMin = scale.Min;
  fitted.ValueMax = scale.Max;
  fitted.TypeCharacterDegree = DayNumberInterval(scale, NumberInterval(looks.TypeCharacterDegree)) == 10 ? cd10 : cd20;
  return fitted;
}

TDaySheetPlace DayGaugePlace(const TDaySheetPlace& sheet, int gauge) {
  return sheet.Within({static_cast<double>(kGaugeLeft + gauge * kGaugePitch), kGaugeTop}, kGaugeScale);
}

TPointF DayGraphAt(const TDayGraphRange& range, int hour, int value) {
  return {kGraphLeft + (hour + 0.5) * kGraphHour,
          LowestRow(range) - (value - range.Low) * DegreeHeight(range)};
}

TPoint DayGraphPoint(const TDaySheetPlace& place, const TDayGraphRange& range, int hour, int value) {
  return place.Pixel(DayGraphAt(range, hour, value));
}

TDayGraphSpot DayGraphSpotAt(const TDaySheetPlace& place, const TDayGraphRange& range, TPoint at) {
  const auto [x, y] = place.At(at);
  const double hour = std::floor((x - kGraphLeft) / kGraphHour);
  const double degrees = std::round((LowestRow(range) - y) / DegreeHeight(range));
  return {static_cast<int>(std::clamp(hour, 0.0, kGaugeCount - 1.0)),
          static_cast<int>(std::clamp(range.Low + degrees, static_cast<double>(range.Low),
                                      static_cast<double>(range.High)))};
}

TRect DayGraphBox(const TDayGraphLettering& lettering) {
  // The side's numbers reach three half-width characters left of their gap.
  const int n = lettering.Numbers;
  return {std::min(kGraphLeft - 58, kGraphLeft - lettering.Gap - 3 * n / 2), kGraphTop - 36 - lettering.Title,
          HoursCaptionRight(n), kGraphTop + kGraphHeight + 14 + n};
}

void PaintDayGraph(TCanvas& canvas, const TDaySheetPlace& place, const TDayGraphRange& range,
                   const TDayPoints& points, const std::string& unit, const TDayGraphLettering& lettering) {
  const TCanvas::TScaled onSheet(canvas, place);
  TSheetPen pen(canvas);
  PaintGraph(pen, range, points, unit, lettering);
}

std::string DayQuestion(int question, const TDay& day, const std::string& unit) {
  if (question == kDayHottestQuestion) return "① いちばん 気温が 高いのは 何時ですか。";
  if (question == kDayWeatherQuestion) return "③ この日の 天気は 晴れ、くもり、雨の どれでしょう。";
  const int change = DayChange(day);
  const std::string verb = change > 0 ? "上がりましたか。" : change < 0 ? "下がりましたか。" : "かわりましたか。";
  return "② 9時から 14時までに " + UnitText(utHowMany, unit) + " " + verb;
}

void PaintDayPaper(TCanvas& canvas, const TDaySheetPlace& place, const TDaySheetContent& content,
                   const std::string& unit, const TDayGraphLettering& lettering) {
  const TCanvas::TScaled onSheet(canvas, place);
  TSheetPen pen(canvas);
  pen.Text("1日の 気温の 変わり方を しらべましょう。", 0, 0, 640, 34, 26);
  if (!content.NameLine.empty()) pen.Text(content.NameLine, 560, 4, kDaySheetWidth, 30, 20, DT_RIGHT, true);
  for (int i = 0; i < kGaugeCount; ++i) {
    const int left = kGaugeLeft + i * kGaugePitch;
    pen.Text(HourName(i), left, kGaugeTop - 26, left + 62, 22, 18, DT_RIGHT);
  }
  PaintTable(pen, content, unit);
  PaintQuestions(pen, content, unit);
  TDayPoints points;
  for (int i = 0; i < kGaugeCount; ++i)
    if (content.Shows(i)) points[static_cast<std::size_t>(i)] = content.Day.Values[static_cast<std::size_t>(i)];
  PaintGraph(pen, DayGraphRange(content.Day), points, unit, lettering);
  if (content.Number > 0)
    pen.Text("No." + std::to_string(content.Number), 900, kDaySheetHeight - 24, kDaySheetWidth, 22, 14, DT_RIGHT);
}

TRect DayTableCell(const TDaySheetPlace& place, int hour) {
  const TPoint topLeft = place.Pixel(kTableHead + hour * kTableCell, kTableTop + kTableRow);
  const TPoint bottomRight = place.Pixel(kTableHead + (hour + 1) * kTableCell, kTableTop + 2 * kTableRow);
  return {topLeft.X, topLeft.Y, bottomRight.X, bottomRight.Y};
}

void PaintDaySheet(TPrintJob& job, const TDaySheetPlace& place, const TDaySheetContent& content,
                   const TSheetSettings& settings) {
  PaintDayPaper(job.PageCanvas(), place, content, settings.Unit.Text, kPrintedGraph);
  PaintGauges(job, content, settings, place);
}

TDaySheetPlace DayKeyPlace(int place) {
  constexpr double kScale = 0.44;
  const int column = place % 2, row = place / 2;
  return {{column * 524, 86 + row * 318}, kScale};
}

void PrintDayKey(TPrintJob& job, const std::vector<TDay>& days, const TSheetSettings& settings) {
  // The random step draws no day: the key's heading does not name it.
  TSheetSettings heading = settings;
  for (const auto& item : Settings::Step.Items)
    if (const std::size_t at = heading.Summary.find(item.Summary); item.Value == settings.Rule.Step && at != std::string::npos)
      heading.Summary.erase(at, item.Summary.size());
  for (std::size_t at = 0; at < days.size(); ++at) {
    const int place = KeyPlace(job, at, days.size(), kDayKeySheetsPerPage, heading);
    PaintDaySheet(job, DayKeyPlace(place), {days[at], std::string(), static_cast<int>(at) + 1, true, {}}, settings);
  }
}
