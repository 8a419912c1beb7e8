#include "SheetWindows.h"

#include "AskName.h"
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

void BindSheetWindows(TFormVennicort02& sheet, TResultsFolder& results) {
  sheet.OnPractice = [&sheet, &results](TObject*) { OpenPractice(sheet, results); };
  sheet.OnDemo = [&sheet](TObject*) { OpenDemo(sheet); };
  sheet.OnDay = [&sheet](TObject*) { OpenDay(sheet); };
  sheet.OnResults = [&sheet, &results](TObject*) { OpenResults(sheet, results); };
  sheet.OnSettingsChange = [&sheet](TObject*) {
    if (auto* practice = sheet.FindOwned<TFormPractice>()) practice->SetSheetSettings(sheet.SheetSettings());
  };
}
