/*
 * Prints the answer pages of a class set, either as a table of readings or as small drawings of
 * the gauges. Both printing functions walk through the sheets and call KeyPlace before they draw
 * an entry; it starts a page with its heading when the entry is the first there, and returns the
 * place from which they work out coordinates. Entries must therefore be taken in rising order from
 * 0, or headings and pages would not match them. An empty list prints no page.
 */
#include "AnswerKey.h"

#include <algorithm>
#include <iterator>

#include "Canvas.h"
#include "PrintJob.h"
#include "Thermometer.h"
#include "Today.h"

namespace {

// The key: a heading, then one row per sheet under the gauges' numbers, ruled so that
// the eye keeps to its row; every fifth rule is darker.
constexpr int kKeyTableTop = 88;
constexpr int kKeyHeadHeight = 24;
// Rows low enough that the key of a class of 35 fits on one landscape page.
constexpr int kKeyRowHeight = 17;
constexpr int kKeyNumberWidth = 90;
constexpr int kKeyCellPadding = 40;
const char* const kGaugeNumbers[kGaugeCount] = {"①", "②", "③", "④", "⑤", "⑥"};
constexpr int kGaugeWidth = TThermometer::kWidth;
constexpr int kGaugeHeight = TThermometer::kSheetHeight;

int KeyRowsPerPage(int pageHeight) {
  // Part of a row does not count: a page 720 high has 608 left under the head, which makes 35
  // rows. At least one is returned, even for a very low page, because KeyPlace divides by this
  // number.
  return std::max(1, (pageHeight - kKeyTableTop - kKeyHeadHeight) / kKeyRowHeight);
}

// The right edge of the answer column of gauge i (0 to 5).
int KeyCellRight(int i, int width) {
  // With a width of 1050 a column is 160 wide, so the first gauge's answers end at 210 and the
  // sixth's at 1010, each 40 short of its column's edge.
  const int column = (width - kKeyNumberWidth) / kGaugeCount;
  return kKeyNumberWidth + (i + 1) * column - kKeyCellPadding;
}

void PaintRule(TCanvas& canvas, int y, int width, TColor color) {
  canvas.Pen = TPen{psSolid, color, 1};
  canvas.MoveTo(0, y);
  canvas.LineTo(width, y);
}


void PaintKeyTableHead(TCanvas& canvas, int width) {
  canvas.Brush.Style = bsClear;
  canvas.Font = TFont{kProportionalGothic, -16, false, clWindowText};
  const int bottom = kKeyTableTop + kKeyHeadHeight;
  for (int i = 0; i < kGaugeCount; ++i) {
    const int right = KeyCellRight(i, width);
    // Shares its right edge with the values in PaintKeyRow, so each number stands over its column.
    canvas.DrawText(kGaugeNumbers[i], -1, {right - 60, kKeyTableTop + 2, right, bottom}, DT_RIGHT);
  }
  // Drawn in the head's last unit, so that it stays clear of the first row.
  PaintRule(canvas, bottom - 1, width, clBlack);
}

void PaintKeyRow(TCanvas& canvas, int top, int sheet, const TAskedValues& answers,
                 const TSheetSettings& settings, int width) {
  canvas.Font = TFont{kProportionalGothic, -13, false, clWindowText};
  const int textTop = top + 1;
  canvas.DrawText("No." + std::to_string(sheet), -1, {0, textTop, kKeyNumberWidth - 30, top + kKeyRowHeight},
                  DT_RIGHT);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const int right = KeyCellRight(static_cast<int>(i), width);
    canvas.DrawText(settings.UnitText(utReading, answers[i]), -1,
                    {right - 100, textTop, right, top + kKeyRowHeight}, DT_RIGHT);
  }
  // Goes by the sheet's number and not by the row on the page, so the darker rules stay under
  // No.5, No.10 and so on when the table runs over to another page.
  PaintRule(canvas, top + kKeyRowHeight - 1, width, sheet % 5 == 0 ? clGray : clSilver);
}

void PaintKeyTitle(TCanvas& canvas, const std::string& summary, const std::string& date, int width, int page,
                   int pages) {
  canvas.Brush.Style = bsClear;
  canvas.Font = TFont{kProportionalGothic, -29, false, clWindowText};
  canvas.DrawText("こたえ", -1, {0, 0, width, 36}, DT_LEFT);
  canvas.Font = TFont{kProportionalGothic, -14, false, clWindowText};
  if (pages > 1)
    canvas.DrawText(std::to_string(page) + "/" + std::to_string(pages), -1, {0, 8, width, 28}, DT_RIGHT);
  // Only the height changes; the face and colour set above stay. The heading's lines end at 80,
  // clear of the table's top at 88.
  canvas.Font.Height = -12;
  canvas.DrawText(date, -1, {0, 44, width, 60}, DT_LEFT);
  canvas.Font.Height = -11;
  canvas.DrawText(summary, -1, {0, 64, width, 80}, DT_LEFT);
}

}  // namespace


int KeyPlace(TPrintJob& job, std::size_t at, std::size_t count, int perPage, const TSheetSettings& settings) {
  // perPage must be above zero. Both printing functions see to that, one through KeyRowsPerPage
  // and the other with a constant.
  const int place = static_cast<int>(at % static_cast<std::size_t>(perPage));
  if (place != 0) return place;
  // Must come before PageCanvas is asked for, so that the heading lands on the new page.
  job.NewPage();
  // Rounds up: 36 entries at 35 a page give 70 / 35 = 2 pages, and 35 entries give 69 / 35 = 1.
  const int pages = static_cast<int>((count + static_cast<std::size_t>(perPage) - 1) / static_cast<std::size_t>(perPage));
  PaintKeyTitle(job.PageCanvas(), settings.Summary, TodayText(), job.PageWidth(),
                static_cast<int>(at) / perPage + 1, pages);
  return place;
}

void PrintReadingKey(TPrintJob& job, const std::vector<TAskedValues>& answers,
                     const TSheetSettings& settings) {
  const int rowsPerPage = KeyRowsPerPage(job.PageHeight());
  for (std::size_t at = 0; at < answers.size(); ++at) {
    const int row = KeyPlace(job, at, answers.size(), rowsPerPage, settings);
    // KeyPlace paints only the heading that both keys share, so the table's own head is added
    // here, on each page's first row.
    if (row == 0) PaintKeyTableHead(job.PageCanvas(), job.PageWidth());
    PaintKeyRow(job.PageCanvas(), kKeyTableTop + kKeyHeadHeight + row * kKeyRowHeight,
                static_cast<int>(at) + 1, answers[at], settings, job.PageWidth());
  }
}

namespace {

// The set key: three sheets across and two down, each sheet's gauges side by side with
// the temperature to show beneath each.
constexpr int kSetKeyColumns = 3;
// Follows from the sheets per page, which must stay a multiple of the columns, or the division
// would lose places.
constexpr int kSetKeyRows = kSetKeySheetsPerPage / kSetKeyColumns;
constexpr int kSetKeyNumberHeight = 20;
constexpr int kSetKeyTargetHeight = 16;

}  // namespace

TSetKeyPlace SetKeyGaugePlace(int place, int gauge, int pageWidth, int pageHeight) {
  const int blockWidth = pageWidth / kSetKeyColumns;
  const int blockHeight = (pageHeight - kKeyTableTop) / kSetKeyRows;
  // The smaller of the two ratios, so that six gauges fit the block's width and also its height
  // less the strips for number and temperature. The 12 units taken off the width keep neighbouring
  // sheets apart.
  const double scale =
      std::min((blockWidth - 12.0) / (kGaugeCount * kGaugeWidth),
               static_cast<double>(blockHeight - kSetKeyNumberHeight - kSetKeyTargetHeight) / kGaugeHeight);
  // Places run along a row first: place 4 is in column 1 of row 1, one block from the left and one
  // block down.
  const int left = (place % kSetKeyColumns) * blockWidth;
  const int top = kKeyTableTop + (place / kSetKeyColumns) * blockHeight;
  // The offset is scaled as a whole and then cut to an integer, so rounding does not add up from
  // gauge to gauge.
  return {{left + static_cast<int>(gauge * kGaugeWidth * scale), top + kSetKeyNumberHeight}, scale};
}

void PrintSetKey(TPrintJob& job, const std::vector<TAskedValues>& targets, const TSheetSettings& settings) {
  // One gauge serves for every drawing: its size and looks are set once, and only its value
  // changes in the loop.
  TThermometer gauge(nullptr);
  gauge.SetBounds(0, 0, kGaugeWidth, kGaugeHeight);
  gauge.AssignLooks(settings.Looks);
  for (std::size_t at = 0; at < targets.size(); ++at) {
    const int place = KeyPlace(job, at, targets.size(), kSetKeySheetsPerPage, settings);
    TCanvas& canvas = job.PageCanvas();
    // The first gauge's corner is also the sheet's left edge, and the strip for the number lies
    // directly above it.
    const TSetKeyPlace first = SetKeyGaugePlace(place, 0, job.PageWidth(), job.PageHeight());
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont{kProportionalGothic, -14, false, clWindowText};
    canvas.DrawText(
        "No." + std::to_string(at + 1), -1,
        {first.TopLeft.X, first.TopLeft.Y - kSetKeyNumberHeight, first.TopLeft.X + 100, first.TopLeft.Y},
        DT_LEFT);
    for (int i = 0; i < kGaugeCount; ++i) {
      const TSetKeyPlace where = SetKeyGaugePlace(place, i, job.PageWidth(), job.PageHeight());
      // The value has to be set before PrintControl, which draws the gauge as it stands.
      gauge.SetValue(targets[at][static_cast<std::size_t>(i)]);
      job.PrintControl(gauge, where.TopLeft.X, where.TopLeft.Y, where.Scale);
      const int width = static_cast<int>(kGaugeWidth * where.Scale);
      const int bottom = where.TopLeft.Y + static_cast<int>(kGaugeHeight * where.Scale);
      // Brush and font are set afresh after each gauge, so the temperature's text does not depend
      // on what drawing the gauge left in the canvas.
      TCanvas& page = job.PageCanvas();
      page.Brush.Style = bsClear;
      page.Font = TFont{kProportionalGothic, -12, false, clWindowText};
      page.DrawText(settings.UnitText(utReading, targets[at][static_cast<std::size_t>(i)]), -1,
                    {where.TopLeft.X, bottom, where.TopLeft.X + width - 8, bottom + kSetKeyTargetHeight},
                    DT_RIGHT);
    }
  }
}
