#include "ResultsPrinting.h"

#include <algorithm>

#include "Canvas.h"
#include "PrintJob.h"
#include "ResultsRows.h"
#include "Today.h"

namespace {

constexpr int kHeadingHeight = 60;
// A row of 14-pixel type: 10.5 points, read without effort.
constexpr int kRowHeight = 22;
// The class table's twelve columns fit the page's width in 12-pixel type, 9 points.
constexpr int kClassType = 12;
// Below the rows: the page's number.
constexpr int kFootHeight = 24;
// The tables: a share of the width for each column.
// Each as wide as its heading or its widest text takes, in pixels of the page's width.
const std::vector<int> kPupilColumns{19, 102, 31, 43, 31, 54, 66, 66, 64, 76, 64, 102};
// A slip's summary leaves out the number and the name, which its heading says.
constexpr std::size_t kSlipFirstColumn = 2;
const std::vector<int> kSlipColumns{36, 50, 36, 62, 78, 78, 76, 90, 76, 136};
const std::vector<int> kWrongAnswerColumns{19, 16, 15, 8, 11, 19};

void PaintHeading(TCanvas& canvas, const std::string& title, int width) {
  canvas.Brush.Style = bsClear;
  canvas.Font = TFont{kProportionalGothic, -22, false, clWindowText};
  canvas.DrawText(title, -1, {0, 0, width, 30}, DT_LEFT);
  canvas.Font = TFont{kProportionalGothic, -13, false, clWindowText};
  canvas.DrawText(TodayText(), -1, {0, 8, width, 30}, DT_RIGHT);
}

// A ruled table at `top`, columns sharing the width by `weights`; rows lower than
// kRowHeight when that is what it takes to fit `bottom`, and type of two thirds of a row,
// `type` pixels at most. Where it ends.
int PaintTable(TCanvas& canvas, int top, int bottom, int width, const std::vector<int>& weights,
               const std::vector<std::string>& headings, const std::vector<std::vector<TTableCell>>& rows,
               int type = kRowHeight * 2 / 3) {
  const int rowCount = static_cast<int>(rows.size()) + 1;
  const int height = std::clamp((bottom - top) / std::max(1, rowCount), 12, kRowHeight);
  int total = 0;
  for (int weight : weights) total += weight;
  std::vector<int> lefts{0};
  for (int weight : weights) lefts.push_back(lefts.back() + width * weight / std::max(1, total));
  canvas.Brush.Style = bsClear;
  canvas.Pen = {psSolid, clBlack, 1};
  const auto paintRow = [&](int y, const std::vector<std::string>& texts, bool heading) {
    canvas.Font = TFont{kProportionalGothic, -std::min(type, height * 2 / 3), heading, clWindowText};
    for (std::size_t c = 0; c < texts.size() && c + 1 < lefts.size(); ++c)
      canvas.DrawText(texts[c], -1, {lefts[c] + 4, y + height / 6, lefts[c + 1] - 2, y + height}, DT_LEFT);
    canvas.MoveTo(0, y + height);
    canvas.LineTo(width, y + height);
  };
  paintRow(top, headings, true);
  int y = top + height;
  for (const auto& row : rows) {
    if (y + height > bottom) break;
    std::vector<std::string> texts;
    for (const TTableCell& cell : row) texts.push_back(cell.Text);
    paintRow(y, texts, false);
    y += height;
  }
  return y;
}

// How many rows a table holds between top and bottom below its heading, at full height;
// at least one.
std::size_t RowsBetween(int top, int bottom) {
  return static_cast<std::size_t>(std::max(1, (bottom - top) / kRowHeight - 1));
}

// The first page of a pupil's slip: the pupil's line of the class table and what went
// wrong. Where it ends.
int PaintSlipSummary(TCanvas& canvas, const TPupilSummary& pupil, int width, int bottom) {
  const auto from = [](const auto& all) { return std::vector(all.begin() + kSlipFirstColumn, all.end()); };
  const int end =
      PaintTable(canvas, kHeadingHeight, bottom, width, kSlipColumns, from(PupilHeadings()), {from(PupilRow(pupil))});
  std::vector<std::vector<TTableCell>> mistakeRows;
  for (int kind = 0; kind < kMistakeKinds; ++kind)
    mistakeRows.push_back(
        {MistakeCaption(static_cast<TMistake>(kind)), pupil.Mistakes[static_cast<std::size_t>(kind)]});
  // Beside the kinds, the misreading that the pupil's rounds practise.
  if (const std::string practice = PracticeText(pupil.Practice); !practice.empty()) {
    canvas.Font = TFont{kProportionalGothic, -13, false, clWindowText};
    canvas.DrawText("まちがいの練習：", -1, {width / 2 + 16, end + 16, width, end + 16 + kRowHeight}, DT_LEFT);
    canvas.DrawText(practice, -1, {width / 2 + 16, end + 16 + kRowHeight, width, end + 16 + 2 * kRowHeight}, DT_LEFT);
  }
  return PaintTable(canvas, end + 16, bottom, width / 2, {3, 1}, {"まちがいの種類", "回数"}, mistakeRows);
}

}  // namespace

void PrintClassTable(TPrintJob& job, const std::vector<TPupilSummary>& pupils, const std::string& period) {
  TCanvas& canvas = job.PageCanvas();
  const int width = job.PageWidth(), height = job.PageHeight();
  PaintHeading(canvas, "せいせき　クラスの表　" + period, width);
  std::vector<std::vector<TTableCell>> rows;
  for (const TPupilSummary& pupil : pupils) rows.push_back(PupilRow(pupil));
  const int mistakesHeight = (kMistakeKinds + 1) * kRowHeight + 12;
  const int end = PaintTable(canvas, kHeadingHeight, height - mistakesHeight, width, kPupilColumns,
                             PupilHeadings(), rows, kClassType);
  // Beside each kind, how often the class made it, and how many pupils practise it now or
  // were found rid of it.
  const TMistakeCounts mistakes = ClassMistakes(pupils);
  const TPracticeCounts practice = ClassPractice(pupils);
  std::vector<std::vector<TTableCell>> mistakeRows;
  for (int kind = 0; kind < kMistakeKinds; ++kind) {
    const auto i = static_cast<std::size_t>(kind);
    const bool practised = IsMisconception(static_cast<TMistake>(kind));
    mistakeRows.push_back({MistakeCaption(static_cast<TMistake>(kind)), mistakes[i],
                           practised ? TTableCell(practice.Practising[i]) : TTableCell("－"),
                           practised ? TTableCell(practice.Gone[i]) : TTableCell("－")});
  }
  PaintTable(canvas, end + 12, height, width * 3 / 4, {3, 1, 1, 1}, {"まちがいの種類", "クラス", "練習中の子", "なおった子"},
             mistakeRows);
}

void PrintPupilSlip(TPrintJob& job, const TPupilSummary& pupil, const std::vector<TRoundRecord>& records,
                    const std::string& period) {
  TCanvas& canvas = job.PageCanvas();
  const int width = job.PageWidth(), height = job.PageHeight();
  const int bottom = height - kFootHeight;
  const std::string title = "せいせき　" + PupilCaption(pupil.Pupil) + "　" + period;
  PaintHeading(canvas, title, width);
  int top = PaintSlipSummary(canvas, pupil, width, bottom) + 16;
  // Every wrong answer, in rows of full height, on as many pages as they take.
  const auto rows = WrongAnswerRows(records, pupil.Pupil);
  const std::size_t first = RowsBetween(top, bottom), next = RowsBetween(kHeadingHeight, bottom);
  const int pages = 1 + static_cast<int>((rows.size() - std::min(rows.size(), first) + next - 1) / next);
  std::size_t from = 0;
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) {
      job.NewPage();
      PaintHeading(canvas, title, width);
      top = kHeadingHeight;
    }
    const std::size_t count = std::min(rows.size() - from, page == 1 ? first : next);
    PaintTable(canvas, top, bottom, width, kWrongAnswerColumns, WrongAnswerHeadings(),
               {rows.begin() + static_cast<std::ptrdiff_t>(from),
                rows.begin() + static_cast<std::ptrdiff_t>(from + count)});
    from += count;
    canvas.Font = TFont{kProportionalGothic, -13, false, clWindowText};
    canvas.DrawText(std::to_string(page) + " / " + std::to_string(pages), -1, {0, bottom + 6, width, height},
                    DT_RIGHT);
  }
}
