/*
 * Opens the sheet's companion windows and wires them to its menu events. A new window is handed to
 * the sheet through ReplaceOwned, so the sheet is also where it is looked up later with FindOwned.
 * Practice, results and class windows share one TResultsFolder. Events carry changes between the
 * windows: a new folder or new sheet settings reach the practice window, and a kept round reaches
 * the results view.
 */
#include "SheetWindows.h"

#include <iostream>

#include "AskName.h"
#include "ClassListNotice.h"
#include "UnitClass.h"
#include "DayRefusal.h"
#include "RoundKeeper.h"
#include "UnitDay.h"
#include "UnitDemo.h"
#include "UnitPractice.h"
#include "UnitResults.h"
#include "UnitVennicort03.h"

namespace {

// Says on stderr what the class list left out, and gives it for the window to say.
std::string ToldOfClassList(const TResultStore::TClassList& list, const std::filesystem::path& folder) {
  if (std::string warning = ClassListWarning(list, folder); !warning.empty())
    std::cerr << "vennicort02: " << warning << '\n';
  return ClassListNotice(list);
}

}  // namespace

TFormPractice& OpenPractice(TFormVennicort02& sheet, const TResultsFolder& results,
                            const std::optional<std::string>& pupil,
                            const std::function<void(TFormPractice&)>& prepare) {
  // A practice already open is returned as it stands: neither `pupil` nor `prepare` is applied to
  // it.
  if (auto* open = sheet.FindOwned<TFormPractice>()) {
    open->BringToFront();
    return *open;
  }
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  const TRoundKeeper keeper(results.Store().Folder());
  practice.KeepRoundsIn(keeper);
  if (prepare) prepare(practice);
  practice.Show();
  const auto ask = [&practice, &keeper] {
    const TResultStore::TClassList classList = keeper.Store().ReadClassList();
    std::string question = classList.Names.empty() ? "なまえを かいてね。" : "なまえを かくか、▼を おして えらんでね。";
    // Where the teacher, starting the pupils, sees it.
    if (std::string told = ToldOfClassList(classList, keeper.Store().Folder()); !told.empty())
      question = told + "\n" + question;
    const std::optional<std::string> typed =
        AskName(practice, question, classList.Names, "はじめる", "なまえなしで はじめる");
    // A typed name is matched to the class list's members; one passed in as `pupil` is used as
    // given. No name at all reaches SetPupil as an empty text.
    return typed ? std::optional(NameOnRoster(classList.Members, *typed)) : typed;
  };
  const std::optional<std::string> name = pupil ? pupil : ask();
  practice.SetPupil(name.value_or(std::string()));
  return practice;
}

TFormDay* OpenDay(TFormVennicort02& sheet) {
  const TSheetSettings settings = sheet.SheetSettings();
  // Drawn before anything is replaced, so settings that hold no day leave an earlier day window in
  // place.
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
  // Visible is not asked here: a hidden results view is read again and shown, whereas
  // OpenClassWindow replaces a hidden class window.
  if (auto* open = sheet.FindOwned<TFormResults>()) {
    open->ButtonReloadClick(open);
    open->Show();
    open->BringToFront();
    return *open;
  }
  auto& results = sheet.ReplaceOwned<TFormResults>(folder.Store().Folder());
  // `folder` is held by reference and must outlive the view. Windows opened later take the new
  // place from it; a practice already open has to be given a new keeper.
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
    // The notice names kClassPort when no port was asked for; the reason in opened.Why goes to
    // stderr only.
    sheet.ShowNotice(ClassRefusalText(opened, listen.Port.value_or(kClassPort)));
    return nullptr;
  }
  const std::string classListTold = ToldOfClassList(opened.ClassList, opening.ClassFolder);
  auto& shown = sheet.ReplaceOwned<TFormClass>(std::move(opened.Service));
  shown.OnRoundKept = [&sheet](TObject*) {
    // A hidden view needs no refresh, since OpenResults reads again before showing it.
    if (auto* view = sheet.FindOwned<TFormResults>(); view && view->Visible()) view->RefreshSoon();
  };
  // Shown to the class on the classroom's screen.
  shown.ShowMaximized();
  if (!classListTold.empty()) shown.ShowNotice(classListTold);
  return &shown;
}

void BindSheetWindows(TFormVennicort02& sheet, TResultsFolder& results, const TClassListen& listen) {
  sheet.OnPractice = [&sheet, &results](TObject*) { OpenPractice(sheet, results); };
  sheet.OnDemo = [&sheet](TObject*) { OpenDemo(sheet); };
  sheet.OnDay = [&sheet](TObject*) { OpenDay(sheet); };
  sheet.OnResults = [&sheet, &results](TObject*) { OpenResults(sheet, results); };
  // `listen` is copied, as the default argument is a temporary that is gone by the time the menu
  // is used; sheet and results are referenced and must outlive the handler.
  sheet.OnClass = [&sheet, &results, listen](TObject*) { OpenClassWindow(sheet, results, listen); };
  // The windows are looked up when the change happens, so they need not exist yet. An open day or
  // demonstration is not told.
  sheet.OnSettingsChange = [&sheet](TObject*) {
    if (auto* practice = sheet.FindOwned<TFormPractice>()) practice->SetSheetSettings(sheet.SheetSettings());
    if (auto* served = sheet.FindOwned<TFormClass>()) served->SetSheetSettings(sheet.SheetSettings());
  };
}
