#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <vector>

#include "PrintJob.h"
#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"
#include "WorksheetLayout.h"

// A class set: many sheets in one job, each with its own temperatures and its number,
// and the answer key after them.

namespace {

using TAnswers = std::array<int, kGaugeCount>;

// Spreads a base seed over the sheet numbers, so that neighbouring sheets do not share
// their generator's opening.
std::uint64_t SheetSeed(std::uint64_t base, int sheet) {
  std::uint64_t z = base + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(sheet);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
         std::to_string(local.tm_mday) + "日";
}

// The sheet's number, in the bottom right-hand corner that the layout leaves free.
void PaintSheetNumber(TCanvas& canvas, int sheet) {
  canvas.Font = TFont{kProportionalGothic, -11, false, clWindowText};
  canvas.Brush.Style = bsClear;
  canvas.DrawText("No." + std::to_string(sheet), -1, {960, 720, 1046, 743}, DT_RIGHT);
}

// The key: a heading, then one row per sheet under the gauges' numbers, ruled so that
// the eye keeps to its row; every fifth rule is darker.
constexpr int kKeyTableTop = 88;
constexpr int kKeyHeadHeight = 24;
constexpr int kKeyRowHeight = 22;
constexpr int kKeyNumberWidth = 90;
constexpr int kKeyCellPadding = 40;
const char* const kGaugeNumbers[kGaugeCount] = {"①", "②", "③", "④", "⑤", "⑥"};

int KeyRowsPerPage(int pageHeight) {
  return std::max(1, (pageHeight - kKeyTableTop - kKeyHeadHeight) / kKeyRowHeight);
}

// The right edge of the answer column of gauge i (0 to 5).
int KeyCellRight(int i, int width) {
  const int column = (width - kKeyNumberWidth) / static_cast<int>(std::size(kGaugeNumbers));
  return kKeyNumberWidth + (i + 1) * column - kKeyCellPadding;
}

void PaintRule(TCanvas& canvas, int y, int width, TColor color) {
  canvas.Pen = TPen{psSolid, color, 1};
  canvas.MoveTo(0, y);
  canvas.LineTo(width, y);
}

void PaintKeyHeading(TCanvas& canvas, const std::string& summary, const std::string& date, int width,
                     int page, int pages) {
  canvas.Brush.Style = bsClear;
  canvas.Font = TFont{kProportionalGothic, -29, false, clWindowText};
  canvas.DrawText("こたえ", -1, {0, 0, width, 36}, DT_LEFT);
  canvas.Font = TFont{kProportionalGothic, -14, false, clWindowText};
  if (pages > 1)
    canvas.DrawText(std::to_string(page) + "/" + std::to_string(pages), -1, {0, 8, width, 28}, DT_RIGHT);
  canvas.Font.Height = -12;
  canvas.DrawText(date, -1, {0, 44, width, 60}, DT_LEFT);
  canvas.Font.Height = -11;
  canvas.DrawText(summary, -1, {0, 64, width, 80}, DT_LEFT);
  const int bottom = kKeyTableTop + kKeyHeadHeight;
  canvas.Font.Height = -16;
  for (std::size_t i = 0; i < std::size(kGaugeNumbers); ++i) {
    const int right = KeyCellRight(static_cast<int>(i), width);
    canvas.DrawText(kGaugeNumbers[i], -1, {right - 60, kKeyTableTop + 2, right, bottom}, DT_RIGHT);
  }
  PaintRule(canvas, bottom - 1, width, clBlack);
}

void PaintKeyRow(TCanvas& canvas, int top, int sheet, const TAnswers& answers, const std::string& unit,
                 int width) {
  canvas.Font = TFont{kProportionalGothic, -14, false, clWindowText};
  const int textTop = top + 3;
  canvas.DrawText("No." + std::to_string(sheet), -1, {0, textTop, kKeyNumberWidth - 30, top + kKeyRowHeight},
                  DT_RIGHT);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    const int right = KeyCellRight(static_cast<int>(i), width);
    canvas.DrawText(std::to_string(answers[i]) + unit, -1, {right - 100, textTop, right, top + kKeyRowHeight},
                    DT_RIGHT);
  }
  PaintRule(canvas, top + kKeyRowHeight - 1, width, sheet % 5 == 0 ? clGray : clSilver);
}

void PrintAnswerKey(TPrintJob& job, const std::vector<TAnswers>& answers, const std::string& summary,
                    const std::string& unit) {
  const std::string date = TodayText();
  const int rowsPerPage = KeyRowsPerPage(job.PageHeight());
  const int pages = (static_cast<int>(answers.size()) + rowsPerPage - 1) / rowsPerPage;
  for (std::size_t at = 0; at < answers.size(); ++at) {
    const int row = static_cast<int>(at) % rowsPerPage;
    if (row == 0) {
      job.NewPage();
      PaintKeyHeading(job.PageCanvas(), summary, date, job.PageWidth(),
                      static_cast<int>(at) / rowsPerPage + 1, pages);
    }
    PaintKeyRow(job.PageCanvas(), kKeyTableTop + kKeyHeadHeight + row * kKeyRowHeight,
                static_cast<int>(at) + 1, answers[at], unit, job.PageWidth());
  }
}

}  // namespace

bool TFormVennicort02::PrintClassSet(const TClassSet& classSet) {
  std::unique_ptr<TPrinter> file;
  if (!classSet.PdfFile.empty()) {
    file = std::make_unique<TPrinter>();
    file->SetOutputFile(classSet.PdfFile);
  }
  TPrinter& printer = file ? *file : Printer();
  std::array<std::string, kGaugeCount> shownBefore;
  for (int col = 1; col <= kGaugeCount; ++col) shownBefore[col - 1] = StringGrid1->Cell(col, 1);
  // The sheets' draws must not stay on screen when nothing was printed.
  const auto restoreSheet = [&] {
    for (int col = 1; col <= kGaugeCount; ++col) StringGrid1->SetCell(col, 1, shownBefore[col - 1]);
    ShowDrawnTemperatures();
  };
  bool completed = false;
  try {
    PrintSheets(printer, paAsBefore, [&] { completed = PrintClassSetJob(printer, classSet); });
  } catch (...) {
    restoreSheet();
    throw;
  }
  if (!completed) {
    restoreSheet();
    return false;
  }
  Renew(this);
  return true;
}

bool TFormVennicort02::PrintClassSetJob(TPrinter& printer, const TClassSet& classSet) {
  const std::uint64_t base = classSet.Seed ? *classSet.Seed : UnitVennicort03::RandomClock();
  const int total = classSet.Sheets + (classSet.AnswerKey ? 1 : 0);
  const auto goOn = [&](int done) { return !classSet.OnProgress || classSet.OnProgress(done, total); };
  TPrintJob job(printer, kSheetMarginMillimetres);
  std::vector<TAnswers> answers;
  for (int sheet = 1; sheet <= classSet.Sheets; ++sheet) {
    if (sheet > 1) job.NewPage();
    DrawTemperatures(SheetSeed(base, sheet));
    TAnswers shown{};
    for (int i = 1; i <= kGaugeCount; ++i) shown[i - 1] = Gauge(i)->Value();
    answers.push_back(shown);
    job.PrintFormContent(*this, kSheetWidth, kSheetHeight,
                         [sheet](TCanvas& canvas) { PaintSheetNumber(canvas, sheet); });
    if (!goOn(sheet)) return false;
  }
  if (classSet.AnswerKey) {
    const auto* unit = Settings::Unit.Item(RadioGroupUnit->ItemIndex());
    PrintAnswerKey(job, answers, LabelHyoudai1->Caption(), unit ? unit->Value.Text : "");
    if (!goOn(total)) return false;
  }
  job.End();
  return true;
}
