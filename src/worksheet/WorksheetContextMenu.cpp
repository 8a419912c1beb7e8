/*
 * Adds the window's context menu and carries out its commands. Some items are handled here, such
 * as printing a class set or saving a PDF; others pass the choice on through events that the
 * program binds. The two check items keep a field, a check mark and OnSettingsChange in step. The
 * class set command runs from the dialog through warnings, refusal and file name to PrintClassSet,
 * and stops without printing if a dialog is cancelled.
 */
#include <algorithm>

#include "DayRefusal.h"
#include "Events.h"
#include "Printer.h"
#include "ProgressDialog.h"
#include "Questions.h"
#include "UnitVennicort03.h"

// The window's context menu: a class set, and the sheet as a PDF file.

namespace {

// The heading without its full stop, so that a file follows the sheet's unit.
std::string HeadingForFileName(const std::string& heading) {
  // The size test comes first because the unsigned subtraction would wrap for a heading shorter
  // than the full stop. A heading without the stop at its end is returned unchanged.
  const std::string stop = "。";
  return heading.size() >= stop.size() &&
                 heading.compare(heading.size() - stop.size(), stop.size(), stop) == 0
             ? heading.substr(0, heading.size() - stop.size())
             : heading;
}

// For "/tmp/a.pdf" the last slash is at 4, so the name starts at 5. Without a slash find_last_of
// gives npos, and npos + 1 wraps to 0, which keeps the whole string.
std::string FileNameOnly(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

// A setting of two items as a check item: the caption of its "on" item.
const std::string& CheckCaption(const TChoiceSetting<bool>& setting) {
  // The setting must have an item whose Value is true, since the result is dereferenced without a
  // test against end. The caption is returned by reference and lives as long as the setting.
  const auto on = std::find_if(setting.Items.begin(), setting.Items.end(), [](const auto& item) { return item.Value; });
  return on->Caption;
}

}  // namespace

// The handlers capture the window and read OnDay, OnPractice and the other events when an item is
// chosen, so the program can bind or change them after the window has been constructed.
void TFormVennicort02::CreateContextMenu() {
  PopupMenuSheet = new TPopupMenu(this);
  PopupMenuSheet->SetName("PopupMenuSheet");
  MenuItemClassSet =
      PopupMenuSheet->Add("クラス分を印刷(&K)…", [this](TObject* sender) { MenuItemClassSetClick(sender); });
  MenuItemSavePdf =
      PopupMenuSheet->Add("PDFに保存(&D)…", [this](TObject* sender) { MenuItemSavePdfClick(sender); });
  MenuItemPresent =
      PopupMenuSheet->Add("大きく表示(&O)", [this](TObject* sender) { MenuItemPresentClick(sender); });
  AddShortcut("F11", [this](TObject* sender) { MenuItemPresentClick(sender); });
  MenuItemDay =
      PopupMenuSheet->Add("1日の 気温を 大きく表示(&T)", [this](TObject* sender) { FireEvent(OnDay, sender); });
  MenuItemDemo =
      PopupMenuSheet->Add("せつめいよう温度計(&E)…", [this](TObject* sender) { FireEvent(OnDemo, sender); });
  MenuItemPractice =
      PopupMenuSheet->Add("れんしゅう(&R)…", [this](TObject* sender) { FireEvent(OnPractice, sender); });
  MenuItemClass =
      PopupMenuSheet->Add("クラスで れんしゅう(&C)…", [this](TObject* sender) { FireEvent(OnClass, sender); });
  // The handler passes the opposite of the current field; SetFollowMistakes then stores it and
  // moves the check mark.
  MenuItemFollowMistakes = PopupMenuSheet->Add(CheckCaption(Settings::FollowMistakes),
                                               [this](TObject*) { SetFollowMistakes(!FFollowMistakes); });
  // Set directly from the field, because SetFollowMistakes has not run yet and the field already
  // holds its starting value.
  MenuItemFollowMistakes->SetChecked(FFollowMistakes);
  MenuItemKanaNames =
      PopupMenuSheet->Add(CheckCaption(Settings::KanaNames), [this](TObject*) { SetKanaNames(!FKanaNames); });
  MenuItemKanaNames->SetChecked(FKanaNames);
  MenuItemResults =
      PopupMenuSheet->Add("せいせき(&S)…", [this](TObject* sender) { FireEvent(OnResults, sender); });
  ClassSetDialog1 = new TClassSetDialog(this);
  ClassSetDialog1->SetName("ClassSetDialog1");
  SaveDialog1 = new TSaveDialog(this);
  SaveDialog1->SetName("SaveDialog1");
  SetPopupMenu(PopupMenuSheet);
  ButtonPrintOut->SetHint("シートの上で右クリックすると、クラス分の印刷やPDFへの保存ができます。");
  ButtonPrintOut->SetShowHint(true);
}

// The check mark is set before the early return, so it agrees with the field even when nothing
// changes. The event fires only on a real change, so a listener that sets the same value again
// does not set off another round.
void TFormVennicort02::SetFollowMistakes(bool follow) {
  if (MenuItemFollowMistakes) MenuItemFollowMistakes->SetChecked(follow);
  if (follow == FFollowMistakes) return;
  FFollowMistakes = follow;
  FireEvent(OnSettingsChange, this);
}

// Works as SetFollowMistakes does, including the null test that allows a call while the menu item
// does not exist.
void TFormVennicort02::SetKanaNames(bool kana) {
  if (MenuItemKanaNames) MenuItemKanaNames->SetChecked(kana);
  if (kana == FKanaNames) return;
  FKanaNames = kana;
  FireEvent(OnSettingsChange, this);
}

bool TFormVennicort02::RangeBeyondScale() const {
  const int scaleMin = SpinEditMeterMin->Value(), scaleMax = SpinEditMeterMax->Value();
  // The ends of the scale count as inside. With a scale of -20 to 100, a range of 0 to 100 is
  // within it, while a maximum of 101 is beyond.
  const auto beyond = [&](int value) { return value < scaleMin || value > scaleMax; };
  return beyond(SpinEditThermoMin->Value()) || beyond(SpinEditThermoMax->Value());
}

std::string TFormVennicort02::RangeBeyondScaleWarning() const {
  if (!RangeBeyondScale()) return {};
  const int scaleMin = SpinEditMeterMin->Value(), scaleMax = SpinEditMeterMax->Value();
  const int rangeMin = SpinEditThermoMin->Value(), rangeMax = SpinEditThermoMax->Value();
  return "温度の範囲（" + std::to_string(rangeMin) + "〜" + std::to_string(rangeMax) + "）が目盛りの範囲（" +
         std::to_string(scaleMin) + "〜" + std::to_string(scaleMax) +
         "）をこえています。目盛りのはしで止まる温度計があります。";
}

std::string TFormVennicort02::BetweenLinesWarning() const {
  const TSheetSettings settings = SheetSettings();
  if (!DrawsBetweenLines(settings.Rule, settings.Scale())) return {};
  return "刻みが線の間隔より細かいので、「よみとる」のシートには線と線の間の温度も出ます。";
}

void TFormVennicort02::MenuItemClassSetClick(TObject*) {
  std::string warning = RangeBeyondScaleWarning();
  // The two warnings are independent; the line break goes in only when the first one is present.
  if (const std::string between = BetweenLinesWarning(); !between.empty())
    warning += (warning.empty() ? "" : "\n") + between;
  ClassSetDialog1->SetWarning(warning);
  if (!ClassSetDialog1->Execute()) return;
  TClassSet classSet;
  classSet.Sheets = ClassSetDialog1->Sheets();
  classSet.AnswerKey = ClassSetDialog1->AnswerKey();
  classSet.Exercise = ClassSetDialog1->Exercise();
  classSet.Weather = ClassSetDialog1->Weather();
  // Said before a file is asked for, which would be asked for nothing.
  if (classSet.Exercise == exDay) {
    // An empty text means that the settings can hold a day with the chosen weather.
    if (const std::string refusal = DayRefusalText(SheetSettings(), classSet.Weather); !refusal.empty()) {
      ShowNotice(refusal);
      return;
    }
  }
  if (ClassSetDialog1->ToFile()) {
    SaveDialog1->SetTitle("クラス分をPDFに保存");
    SaveDialog1->SetFileName(HeadingForFileName(Label00->Caption()) + "_クラス分.pdf");
    if (!SaveDialog1->Execute()) return;
    classSet.PdfFile = SaveDialog1->FileName();
  }
  TProgressDialog progress("クラス分を印刷", "印刷しています…");
  // The dialog is captured by reference, which holds because the callback is used only during the
  // PrintClassSet call below. A false from SetPosition cancels the set.
  classSet.OnProgress = [&progress](int done, int total) { return progress.SetPosition(done, total); };
  if (!PrintClassSet(classSet)) return;
  // The application's printer may itself be writing to a file, so its output file is asked for too
  // before the notice names a printer.
  const std::string file = classSet.PdfFile.empty() ? Printer().OutputFile() : classSet.PdfFile;
  const std::string where = file.empty() ? "プリンタ「" + Printer().Name() + "」に送りました。"
                                         : "「" + FileNameOnly(file) + "」に保存しました。";
  ShowNotice("クラス分" + std::to_string(classSet.Sheets) + "枚を" + where);
}

void TFormVennicort02::MenuItemSavePdfClick(TObject*) {
  SaveDialog1->SetTitle("PDFに保存");
  SaveDialog1->SetFileName(HeadingForFileName(Label00->Caption()) + ".pdf");
  if (!SaveDialog1->Execute()) return;
  // Throws EPrinter on failure, so the notice below is reached only after the file has been
  // written.
  SaveSheetAsPdf(SaveDialog1->FileName());
  ShowNotice("「" + FileNameOnly(SaveDialog1->FileName()) + "」に保存しました。");
}
