#include "SheetWindows.h"

#include "AskName.h"
#include "ResultStore.h"
#include "RoundKeeper.h"
#include "UnitDay.h"
#include "UnitDemo.h"
#include "UnitPractice.h"
#include "UnitResults.h"
#include "UnitVennicort03.h"

namespace {

// Where the sheet's windows keep and read the pupils' rounds; owned by the sheet.
class TResultsFolder : public TComponent {
 public:
  TResultsFolder(TComponent* AOwner, std::filesystem::path folder) : TComponent(AOwner), Folder(std::move(folder)) {}
  std::filesystem::path Folder;
};

std::filesystem::path ResultsFolder(const TFormVennicort02& sheet) {
  const auto* folder = sheet.FindOwned<TResultsFolder>();
  return folder ? folder->Folder : TResultStore::DefaultFolder();
}

}  // namespace

TFormPractice& OpenPractice(TFormVennicort02& sheet, const std::optional<std::string>& pupil) {
  if (auto* open = sheet.FindOwned<TFormPractice>()) {
    open->BringToFront();
    return *open;
  }
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  const TRoundKeeper keeper(ResultsFolder(sheet));
  practice.KeepRoundsIn(keeper);
  practice.Show();
  const std::optional<std::string> name =
      pupil ? pupil
            : AskName(practice, "なまえを かくか、▼を おして えらんでね。", keeper.Store().ClassList(),
                      "はじめる", "なまえなしで はじめる");
  practice.SetPupil(name.value_or(std::string()));
  return practice;
}

TFormDay* OpenDay(TFormVennicort02& sheet) {
  const TSheetSettings settings = sheet.SheetSettings();
  const auto day = TFormDay::Draw(settings);
  if (!day) {
    sheet.ShowNotice("この設定では 1日の 気温を つくれません。線を 1度か 2度ごとに、温度の範囲を 広げてください。");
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

TFormResults& OpenResults(TFormVennicort02& sheet) {
  if (auto* open = sheet.FindOwned<TFormResults>()) {
    open->ButtonReloadClick(open);
    open->Show();
    open->BringToFront();
    return *open;
  }
  auto& results = sheet.ReplaceOwned<TFormResults>(ResultsFolder(sheet));
  results.OnFolderChange = [&sheet, &results](TObject*) {
    sheet.ReplaceOwned<TResultsFolder>(results.Store().Folder());
    if (auto* practice = sheet.FindOwned<TFormPractice>())
      practice->KeepRoundsIn(TRoundKeeper(results.Store().Folder()));
  };
  results.Show();
  return results;
}

void BindSheetWindows(TFormVennicort02& sheet, const std::filesystem::path& resultsFolder) {
  sheet.ReplaceOwned<TResultsFolder>(resultsFolder);
  sheet.OnPractice = [&sheet](TObject*) { OpenPractice(sheet); };
  sheet.OnDemo = [&sheet](TObject*) { OpenDemo(sheet); };
  sheet.OnDay = [&sheet](TObject*) { OpenDay(sheet); };
  sheet.OnResults = [&sheet](TObject*) { OpenResults(sheet); };
  sheet.OnSettingsChange = [&sheet](TObject*) {
    if (auto* practice = sheet.FindOwned<TFormPractice>()) practice->SetSheetSettings(sheet.SheetSettings());
  };
}
