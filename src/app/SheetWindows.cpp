#include "SheetWindows.h"

#include <iostream>

#include "AskName.h"
#include "UnitClass.h"
#include "DayRefusal.h"
#include "RoundKeeper.h"
#include "UnitDay.h"
#include "UnitDemo.h"
#include "UnitPractice.h"
#include "UnitResults.h"
#include "UnitVennicort03.h"

TFormPractice& OpenPractice(TFormVennicort02& sheet, const TResultsFolder& results,
                            const std::optional<std::string>& pupil,
                            const std::function<void(TFormPractice&)>& prepare) {
  if (auto* open = sheet.FindOwned<TFormPractice>()) {
    open->BringToFront();
    return *open;
  }
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  const TRoundKeeper keeper(results.Store().Folder());
  practice.KeepRoundsIn(keeper);
  if (prepare) prepare(practice);
  practice.Show();
  const auto ask = [&practice](const std::vector<std::string>& classList) {
    return AskName(practice, classList.empty() ? "なまえを かいてね。" : "なまえを かくか、▼を おして えらんでね。",
                   classList, "はじめる", "なまえなしで はじめる");
  };
  const std::optional<std::string> name = pupil ? pupil : ask(keeper.Store().ClassList());
  practice.SetPupil(name.value_or(std::string()));
  return practice;
}

TFormDay* OpenDay(TFormVennicort02& sheet) {
  const TSheetSettings settings = sheet.SheetSettings();
  const auto day = TFormDay::Draw(settings);
  if (!day) {
    sheet.ShowNotice(DayRefusalText(settings, std::nullopt));
    return nullptr;
  }
  auto& shown = sheet.ReplaceOwned<TFormDay>(settings, *day);
  shown.Present();
  return &shown;
}

TFormDemo& OpenDemo(TFormVennicort02& sheet) {
  auto& demo = sheet.ReplaceOwned<TFormDemo>(sheet.SheetSettings(), sheet.Gauge(1)->Value());
  demo.Present();
  return demo;
}

TFormResults& OpenResults(TFormVennicort02& sheet, TResultsFolder& folder) {
  if (auto* open = sheet.FindOwned<TFormResults>()) {
    open->ButtonReloadClick(open);
    open->Show();
    open->BringToFront();
    return *open;
  }
  auto& results = sheet.ReplaceOwned<TFormResults>(folder.Store().Folder());
  results.OnFolderChange = [&sheet, &results, &folder](TObject*) {
    folder.SetFolder(results.Store().Folder());
    if (auto* practice = sheet.FindOwned<TFormPractice>())
      practice->KeepRoundsIn(TRoundKeeper(results.Store().Folder()));
  };
  results.Show();
  return results;
}

namespace {

// Why the class cannot be served, as the teacher can act on it.
std::string ClassRefusalText(const TClassOpened& opened, unsigned short port) {
  if (opened.Failure == TClassOpened::ofNoNetwork)
    return "この パソコンが 学校の ネットワークに つながっていないので、クラスで れんしゅうできません。";
  return "ポート " + std::to_string(port) + " が ほかの プログラムに 使われています。その プログラムを 止めてください。";
}

}  // namespace

TFormClass* OpenClassWindow(TFormVennicort02& sheet, TResultsFolder& results, const TClassListen& listen) {
  if (auto* open = sheet.FindOwned<TFormClass>(); open && open->Visible()) {
    open->BringToFront();
    return open;
  }
  TClassOpening opening;
  opening.Settings = sheet.SheetSettings();
  opening.ClassFolder = results.Store().Folder();
  opening.Listen = listen;
  TClassOpened opened = OpenClass(sheet, opening);
  if (!opened.Service) {
    std::cerr << "vennicort02: " << opened.Why << '\n';
    sheet.ShowNotice(ClassRefusalText(opened, listen.Port.value_or(kClassPort)));
    return nullptr;
  }
  auto& shown = sheet.ReplaceOwned<TFormClass>(std::move(opened.Service));
  shown.OnRoundKept = [&sheet](TObject*) {
    if (auto* view = sheet.FindOwned<TFormResults>(); view && view->Visible()) view->RefreshSoon();
  };
  // Shown to the class on the classroom's screen.
  shown.ShowMaximized();
  return &shown;
}

void BindSheetWindows(TFormVennicort02& sheet, TResultsFolder& results, const TClassListen& listen) {
  sheet.OnPractice = [&sheet, &results](TObject*) { OpenPractice(sheet, results); };
  sheet.OnDemo = [&sheet](TObject*) { OpenDemo(sheet); };
  sheet.OnDay = [&sheet](TObject*) { OpenDay(sheet); };
  sheet.OnResults = [&sheet, &results](TObject*) { OpenResults(sheet, results); };
  sheet.OnClass = [&sheet, &results, listen](TObject*) { OpenClassWindow(sheet, results, listen); };
  sheet.OnSettingsChange = [&sheet](TObject*) {
    if (auto* practice = sheet.FindOwned<TFormPractice>()) practice->SetSheetSettings(sheet.SheetSettings());
    if (auto* served = sheet.FindOwned<TFormClass>()) served->SetSheetSettings(sheet.SheetSettings());
  };
}
