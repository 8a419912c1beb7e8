#include <algorithm>
#include <array>
#include <ctime>
#include <memory>
#include <optional>
#include <vector>

#include "AnswerKey.h"
#include "DayRefusal.h"
#include "DaySheet.h"
#include "Printer.h"
#include "PrintJob.h"
#include "Questions.h"
#include "ScopeGuard.h"
#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"
#include "WorksheetLayout.h"

// A class set: many sheets in one job, each with its own temperatures and its number,
// and the answer key after them.

namespace {

// Spreads a base seed over the sheet numbers, so that neighbouring sheets do not share
// their generator's opening.
std::uint64_t SheetSeed(std::uint64_t base, int sheet) {
  std::uint64_t z = base + 0x9E3779B97F4A7C15ULL * static_cast<std::uint64_t>(sheet);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

// The sheet's number, in the bottom right-hand corner that the layout leaves free.
void PaintSheetNumber(TCanvas& canvas, int sheet) {
  canvas.Font = TFont{kProportionalGothic, -11, false, clWindowText};
  canvas.Brush.Style = bsClear;
  canvas.DrawText("No." + std::to_string(sheet), -1, {960, 720, 1046, 743}, DT_RIGHT);
}

const char* const kSetHeading = "ぼうを ぬって あらわしましょう。";

// Makes the window a set sheet for as long as it lives: the heading asks for the columns
// to be coloured, the tubes are empty, and each blank holds the temperature to show.
class TSetSheetLook {
 public:
  explicit TSetSheetLook(TFormVennicort02& form) : FForm(form), FHeading(form.Label00->Caption()) {
    for (int i = 1; i <= kGaugeCount; ++i) FBlanks[i - 1] = Blank(i).Caption();
    FForm.Label00->SetCaption(kSetHeading);
    FForm.Label001->Hide();
    for (int i = 1; i <= kGaugeCount; ++i) FForm.Gauge(i)->SetShowColumn(false);
  }
  ~TSetSheetLook() {
    FForm.Label00->SetCaption(FHeading);
    FForm.Label001->Show();
    for (int i = 1; i <= kGaugeCount; ++i) {
      FForm.Gauge(i)->SetShowColumn(true);
      Blank(i).SetCaption(FBlanks[i - 1]);
    }
  }
  TSetSheetLook(const TSetSheetLook&) = delete;
  TSetSheetLook& operator=(const TSetSheetLook&) = delete;

  // Writes each blank's temperature to show.
  void ShowTargets(const TAskedValues& targets, const TSheetSettings& settings) {
    for (int i = 1; i <= kGaugeCount; ++i) Blank(i).SetCaption(settings.UnitText(utSetBlank, targets[i - 1]));
  }

 private:
  TLabel& Blank(int index) const { return *FForm.AnswerBlank(index); }

  TFormVennicort02& FForm;
  const std::string FHeading;
  std::array<std::string, kGaugeCount> FBlanks;
};

// Settings that cannot hold a day print nothing, and say what to change.
[[noreturn]] void RefuseDays(const TSheetSettings& settings, std::optional<TWeather> asked) {
  throw EPrinter(DayRefusalText(settings, asked), DayRefusalLine(settings, asked));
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
  // The sheets' draws must not stay on screen unless the set was printed.
  TScopeGuard restoreSheet([&] {
    for (int col = 1; col <= kGaugeCount; ++col) StringGrid1->SetCell(col, 1, shownBefore[col - 1]);
    ShowDrawnTemperatures();
  });
  bool completed = false;
  PrintWithPanelHidden(printer, paAsBefore, [&] { completed = PrintClassSetJob(printer, classSet); });
  if (!completed) return false;
  restoreSheet.Dismiss();
  Renew(this);
  return true;
}

bool TFormVennicort02::PrintClassSetJob(TPrinter& printer, const TClassSet& classSet) {
  const std::uint64_t base = classSet.Seed ? *classSet.Seed : RandomClock();
  const int total = classSet.Sheets + (classSet.AnswerKey ? 1 : 0);
  const auto goOn = [&](int done) { return !classSet.OnProgress || classSet.OnProgress(done, total); };
  const TSheetSettings settings = SheetSettings();
  if (classSet.Exercise == exDay) {
    // Drawn before the job starts, so that settings that cannot hold a day print nothing.
    // Another attempt at a sheet's day takes the seed of a sheet past the largest set.
    const auto seedOf = [base](int sheet, int attempt) { return SheetSeed(base, sheet + attempt * (kMaxSheets + 1)); };
    std::vector<TDay> days = DrawSetOfDays(classSet.Sheets, seedOf, classSet.Weather, settings.Rule, settings.Scale());
    if (days.empty()) RefuseDays(settings, classSet.Weather);
    TPrintJob job(printer, kSheetMarginMillimetres);
    for (int sheet = 1; sheet <= classSet.Sheets; ++sheet) {
      if (sheet > 1) job.NewPage();
      PaintDaySheet(job, {}, {days[static_cast<std::size_t>(sheet - 1)], LabelGappiNamae->Caption(), sheet, false, {}},
                    settings);
      if (!goOn(sheet)) return false;
    }
    if (classSet.AnswerKey) {
      PrintDayKey(job, days, settings);
      if (!goOn(total)) return false;
    }
    job.End();
    return true;
  }
  TPrintJob job(printer, kSheetMarginMillimetres);
  std::optional<TSetSheetLook> setLook;
  if (classSet.Exercise == exSet) setLook.emplace(*this);
  std::vector<TAskedValues> answers;
  for (int sheet = 1; sheet <= classSet.Sheets; ++sheet) {
    if (sheet > 1) job.NewPage();
    DrawTemperatures(SheetSeed(base, sheet));
    TAskedValues asked{};
    for (int i = 1; i <= kGaugeCount; ++i)
      asked[i - 1] = AskedValue(classSet.Exercise, settings.Scale(), Gauge(i)->Value());
    if (setLook) setLook->ShowTargets(asked, settings);
    answers.push_back(asked);
    job.PrintFormContent(*this, kSheetWidth, kSheetHeight,
                         [sheet](TCanvas& canvas) { PaintSheetNumber(canvas, sheet); });
    if (!goOn(sheet)) return false;
  }
  setLook.reset();
  if (classSet.AnswerKey) {
    if (classSet.Exercise == exSet) PrintSetKey(job, answers, settings);
    else PrintReadingKey(job, answers, settings);
    if (!goOn(total)) return false;
  }
  job.End();
  return true;
}
