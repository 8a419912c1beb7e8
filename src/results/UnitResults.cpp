/*
 * Runs the teacher's results window: it reads a folder in the background and shows, saves, prints
 * or deletes what was found. Reload starts a reading, and the loader's callbacks bring the class
 * list, the progress, the first records and at last the whole contents. From FRecords, ShowPupils
 * derives the period's rounds and the summaries, which the tables, the CSV and the printed pages
 * then share. FAllRead is false from Reload until ShowContents, and ShowCommands keeps saving,
 * printing and deleting off for that time. A change to the folder made here is followed by a
 * Reload, not by patching the lists.
 */
#include "UnitResults.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <utility>

#include "ChooseFolder.h"
#include "ClassListNotice.h"
#include "Confirm.h"
#include "ReplaceFile.h"
#include "ResultsCsv.h"
#include "ResultsLayout.h"
#include "ResultsPrinting.h"
#include "ResultsRows.h"
#include "RoundKeeper.h"
#include "TakeRosterChosen.h"
#include "SaveDialog.h"
#include "UiThread.h"

namespace {

// What the folder's reading found, for the teacher; empty when all is well.
std::string FolderNotice(const TFolderContents& contents, const std::filesystem::path& folder) {
  // The first case that applies is the only one told, so the order is one of weight: a folder that
  // can't be read hides all the rest, and unreadable records come before leftovers.
  const TResultStore::TLoaded& loaded = contents.Loaded;
  if (!loaded.Failure.empty()) return "このフォルダを 読めません。フォルダの 場所と 権限を たしかめてください。";
  if (loaded.Unreadable > 0)
    return "読めない記録が " + std::to_string(loaded.Unreadable) + "件 ありました（とばしました）。";
  if (loaded.Leftovers > 0)
    return "書きこみの とちゅうで 止まった ファイルが " + std::to_string(loaded.Leftovers) + "件 のこっています。";
  if (std::string told = ClassListNotice(contents.ClassList); !told.empty()) return told;
  // Only the user's own folder is made; a class folder is the school's to make.
  if (!contents.IsFolder)
    return IsOwnResultsFolder(folder)
               ? "このフォルダは まだ ありません。子どもが「れんしゅう」で こたえあわせをすると つくられます。"
               : "このフォルダは ありません。フォルダの 場所を たしかめてください。";
  // Tested after IsFolder, since a folder that isn't there has no records either and would be
  // called merely empty.
  if (loaded.Records.empty())
    return "このフォルダには まだ記録がありません。子どもが「れんしゅう」で こたえあわせをすると 記録されます。";
  return {};
}

// What a deletion did, for the teacher.
std::string DeletedText(const TResultStore::TDeleted& deleted) {
  std::string text = std::to_string(deleted.Deleted) + "件 消しました。";
  if (deleted.NotDeleted > 0) text += std::to_string(deleted.NotDeleted) + "件は 消せませんでした。";
  return text;
}

// Without year or padding: 5 December gives "12月5日".
std::string DateText(std::chrono::year_month_day date) {
  return std::to_string(static_cast<unsigned>(date.month())) + "月" + std::to_string(static_cast<unsigned>(date.day())) +
         "日";
}

// A name as part of a file's name: a slash would make it a folder.
std::string FileNamePart(std::string name) {
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

}  // namespace

// The loader's callbacks write to this window's fields and controls, so its actions are passed
// through RunOnUiThread. The class list is only stored when it comes; it takes effect at the next
// ShowPupils.
TFormResults::TFormResults(TComponent* AOwner, const std::filesystem::path& folder)
    : TForm(AOwner),
      Today([] { return LocalDate(std::time(nullptr)); }),
      FStore(folder),
      FLoader([this](std::function<void()> action) { RunOnUiThread(*this, std::move(action)); },
              {[this](const std::vector<TRosterPupil>& members) { FClassList = members; },
               [this](int read, int listed) { ShowProgress(read, listed); },
               [this](const std::vector<TRoundRecord>& first) { ShowFirstRecords(first); },
               [this](TFolderContents contents) { ShowContents(std::move(contents)); }}) {
  // The controls' pointers start as null and are filled from the description, so this precedes
  // every line that uses one.
  LoadFromDescription(ResultsWindowProperties(), ResultsComponents(), ResultsEvents(*this));
  SetScaleToFit(kResultsContentWidth, kResultsContentHeight);
  SetNoticeFoot(ResultsNoticeFoot());
  KeepInWorkArea();
  AddShortcut("F5", [this](TObject*) { Reload(); });
  // A view closed while it reads a folder on a stalled share must not wait for it.
  OnClose = [this](TObject*) { FLoader.Stop(); };
  // As the sheet's menu offers its PDF: without any printer too.
  PopupMenuResults = new TPopupMenu(this);
  MenuItemClassPdf =
      PopupMenuResults->Add("クラスの表をPDFに保存(&K)…", [this](TObject* sender) { MenuItemClassPdfClick(sender); });
  MenuItemPupilPdf =
      PopupMenuResults->Add("この子の表をPDFに保存(&S)…", [this](TObject* sender) { MenuItemPupilPdfClick(sender); });
  SetPopupMenu(PopupMenuResults);
  for (TButton* button : {ButtonPrintClass, ButtonPrintPupil}) {
    button->SetHint("右クリックすると、PDFに保存もできます。");
    button->SetShowHint(true);
  }
  // Starts on the last of the periods offered. It is set before Reload, as the records that come
  // in are filtered by it.
  RadioGroupPeriod->SetItemIndex(static_cast<int>(std::size(kPeriodItems)) - 1);
  TablePupils->SetColumns(PupilHeadings(), {40, 130, 50, 64, 50, 72, 92, 92, 84, 100, 84, 140});
  TableMistakes->SetColumns(MistakeHeadings(), {190, 70, 80});
  TableWrongAnswers->SetColumns(WrongAnswerHeadings(), {132, 124, 116, 56, 80});
  // The class list's order, by its numbers, until the teacher sorts by another column.
  TablePupils->SortBy(0, true);
  // Screen readers name each table as the view's headings call it.
  TablePupils->SetAccessibleName(LabelTitle->Caption());
  TableMistakes->SetAccessibleName(MistakeHeadings().front());
  RadioGroupPeriod->SetAccessibleName(LabelPeriod->Caption());
  Reload();
}

TPeriod TFormResults::Period() const {
  // An index outside the list is moved to its nearest end: -1, for no choice, gives the first
  // period.
  const int index = std::clamp(RadioGroupPeriod->ItemIndex(), 0, static_cast<int>(std::size(kPeriodItems)) - 1);
  return kPeriodItems[index].Period;
}

std::string TFormResults::PeriodCaption() const {
  const TPeriod period = Period();
  // The day is asked for at each call, so a window left open past midnight names the new day the
  // next time.
  const TPeriodDates dates = PeriodDates(period, Today());
  switch (period) {
    case pdToday:
      return "今日（" + DateText(dates.First) + "）";
    case pdThisWeek:
      return "今週（" + DateText(dates.First) + "〜" + DateText(dates.Last) + "）";
    case pdAll:
      break;
  }
  return "すべての記録";
}

void TFormResults::Reload() {
  LabelFolder->SetCaption("記録のフォルダ：" + FStore.Folder().string());
  LabelUnreadable->SetCaption("よみこみ中…");
  // Must be false before ShowCommands, which then switches off whatever needs the whole folder.
  // FRecords is kept, so the earlier rows stay in view until new ones come.
  FAllRead = false;
  ShowCommands();
  // Whether there are leftovers is known again only when the reading ends; ShowContents then
  // decides.
  ButtonDeleteLeftovers->SetVisible(false);
  FLoader.Start(FStore);
}

void TFormResults::ShowProgress(int read, int listed) {
  LabelUnreadable->SetCaption("よみこみ中… " + std::to_string(read) + " / " + std::to_string(listed));
}

void TFormResults::ShowFirstRecords(const std::vector<TRoundRecord>& first) {
  // FAllRead stays false here: the rows can be looked through, but not yet saved, printed or
  // deleted. ShowContents later replaces these records with the full set.
  FRecords = first;
  ShowPupils();
}

void TFormResults::ShowPupils() {
  // Everything is derived afresh from FRecords, so a new period needs no new reading. Refilling
  // FPupils ends the life of any pointer that ChosenPupil gave before.
  FInPeriod = RoundsIn(FRecords, Period(), Today());
  FPupils = SummarizeByPupil(FInPeriod, FClassList);
  std::vector<std::vector<TTableCell>> rows;
  std::vector<std::string> keys;
  for (const TPupilSummary& pupil : FPupils) {
    rows.push_back(PupilRow(pupil));
    keys.push_back(pupil.Pupil);
  }
  // The first pupil is chosen when none was; a pupil deleted leaves none chosen, rather
  // than another child's records under the teacher's next press.
  const bool hadChoice = TablePupils->ChosenKey().has_value();
  TablePupils->SetRows(rows, keys);
  if (!hadChoice && !TablePupils->ChosenKey() && !FPupils.empty()) TablePupils->ChooseKey(TablePupils->Key(0));
}

void TFormResults::ShowContents(TFolderContents contents) {
  // Must come before the records are moved out below, as the notice depends on whether there are
  // any.
  FFolderNotice = FolderNotice(contents, FStore.Folder());
  // Said once for what the list is, not again at each reading as the rounds come.
  if (std::string warning = ClassListWarning(contents.ClassList, FStore.Folder());
      warning != FClassListWarning) {
    if (!warning.empty()) std::cerr << "vennicort02: " << warning << '\n';
    // Stored when empty too, so a warning that went away and came back is told again.
    FClassListWarning = std::move(warning);
  }
  FRecords = std::move(contents.Loaded.Records);
  FMayDelete = contents.MayDelete;
  // Set before the calls below, which ask it: ShowNoticeLine for an empty period and ShowCommands
  // for what may be pressed.
  FAllRead = true;
  ShowPupils();
  ShowNoticeLine();
  ButtonDeleteAll->SetVisible(FMayDelete);
  ButtonDeletePupil->SetVisible(FMayDelete);
  ButtonDeleteLeftovers->SetVisible(FMayDelete && contents.Loaded.Leftovers > 0);
  ShowChosenPupil();
}

// The folder's notice first; then, for a period without a round, how to see the others.
void TFormResults::ShowNoticeLine() {
  // A folder's notice is never replaced by the hint, and the hint needs records outside the
  // period: a folder with none at all has its own notice.
  const bool periodEmpty = FAllRead && FFolderNotice.empty() && FInPeriod.empty() && !FRecords.empty();
  LabelUnreadable->SetCaption(periodEmpty ? "この期間の 記録は ありません。「すべて」で 前の 記録が 見られます。"
                                          : FFolderNotice);
}

void TFormResults::ShowCommands() {
  const TPupilSummary* pupil = ChosenPupil();
  // Rounds counts the period shown, while the test below looks through all records. A pupil with
  // no round this week but three last week can thus be deleted, but not printed, while this week
  // is chosen.
  const bool pupilPractised = FAllRead && pupil && pupil->Rounds > 0;
  const bool pupilHasRecords = FAllRead && pupil && std::any_of(FRecords.begin(), FRecords.end(), [&](const auto& r) {
                                 return r.Pupil == pupil->Pupil;
                               });
  // The CSV needs a round in the period; the class table needs only pupils, so a class that has
  // not practised yet can still be printed.
  ButtonCsv->SetEnabled(FAllRead && !FInPeriod.empty());
  ButtonPrintClass->SetEnabled(FAllRead && !FPupils.empty());
  MenuItemClassPdf->SetEnabled(ButtonPrintClass->Enabled());
  ButtonPrintPupil->SetEnabled(pupilPractised);
  MenuItemPupilPdf->SetEnabled(pupilPractised);
  // Deleting takes all of the pupil's records, whatever the period shows.
  ButtonDeletePupil->SetEnabled(pupilHasRecords);
  ButtonDeleteAll->SetEnabled(FAllRead && !FRecords.empty());
}

// Points into FPupils, so it holds only until ShowPupils runs again. Null when no row is chosen or
// the chosen key has no summary.
const TPupilSummary* TFormResults::ChosenPupil() const {
  const auto key = TablePupils->ChosenKey();
  if (!key) return nullptr;
  for (const TPupilSummary& pupil : FPupils)
    if (pupil.Pupil == *key) return &pupil;
  return nullptr;
}

void TFormResults::ShowChosenPupil() {
  const TPupilSummary* pupil = ChosenPupil();
  const TMistakeCounts none{};
  // Without a chosen pupil the pupil's column shows zeros, while the class's column still counts
  // everyone in the period.
  TableMistakes->SetRows(MistakeRows(pupil ? pupil->Mistakes : none, ClassMistakes(FPupils)));
  const std::string practice = pupil ? PracticeText(pupil->Practice) : std::string();
  LabelPractice->SetCaption(practice.empty() ? practice : "まちがいの練習：" + practice);
  const std::string wrongAnswers = "まちがえた問題";
  LabelWrongAnswers->SetCaption(pupil ? PupilCaption(pupil->Pupil) + "の " + wrongAnswers : std::string());
  TableWrongAnswers->SetAccessibleName(pupil ? LabelWrongAnswers->Caption() : wrongAnswers);
  TableWrongAnswers->SetRows(pupil ? WrongAnswerRows(FInPeriod, pupil->Pupil)
                                   : std::vector<std::vector<TTableCell>>{});
  ShowCommands();
}

void TFormResults::RadioGroupPeriodClick(TObject*) {
  // Goes first, as it refills FInPeriod and FPupils, from which the notice and the pupil's tables
  // are made.
  ShowPupils();
  ShowNoticeLine();
  ShowChosenPupil();
}

void TFormResults::TablePupilsChoose(TObject*) { ShowChosenPupil(); }

void TFormResults::ButtonReloadClick(TObject*) { Reload(); }

void TFormResults::RefreshSoon() {
  // While a refresh is waiting, further calls add nothing: rounds at 0, 1 and 2 seconds make one
  // reading at 3 seconds, counted from the first.
  if (std::exchange(FRefreshing, true)) return;
  RunOnUiThreadAfter(*this, RefreshDelay, [this] {
    // Cleared before RefreshSoon is called again, which would otherwise return at once and never
    // set another wait. During a reading the refresh is put off by one more delay.
    FRefreshing = false;
    if (Loading()) RefreshSoon();
    else Reload();
  });
}

void TFormResults::ButtonFolderClick(TObject*) {
  const auto chosen = ChooseFolder(*this, "記録のフォルダを選ぶ", FStore.Folder().string());
  if (!chosen) return;
  FStore = TResultStore(*chosen);
  Reload();
  // Fired last, so a handler that asks Store() gets the new folder. A cancelled choice changes
  // nothing and fires nothing.
  FireEvent(OnFolderChange, this);
}

void TFormResults::ButtonRosterClick(TObject*) {
  // The list returned serves only as a yes; the window takes its class list from the reading that
  // follows.
  if (TakeRosterChosen(*this, FStore.Folder())) Reload();
}

void TFormResults::ButtonCsvClick(TObject*) {
  TSaveDialog dialog(nullptr);
  dialog.SetTitle("CSVに保存");
  dialog.SetSuffix("csv");
  dialog.SetFileName("せいせき.csv");
  if (!dialog.Execute()) return;
  // A failure leaves a CSV saved before as it was.
  const std::string failure = ReplaceFileWhole(dialog.FileName(), ResultsCsv(FInPeriod, FClassList));
  if (!failure.empty())
    ShowNotice("「" + dialog.FileName() + "」に保存できませんでした。別の場所を選んでください。");
  else ShowNotice("「" + dialog.FileName() + "」に保存しました。");
}

void TFormResults::PrintClass(bool toPdf) {
  const std::string fileName = "せいせき_クラス.pdf";
  // The period's caption is made now and kept with the pages, so every page drawn for this job
  // names the same period.
  const auto pages = [this, period = PeriodCaption()](TPrintJob& job) { PrintClassTable(job, FPupils, period); };
  const std::string done = toPdf ? FPrinter.SavePdf("せいせき", fileName, pages)
                                 : FPrinter.Print("せいせき", fileName, pages);
  if (!done.empty()) ShowNotice("クラスの表を" + done);
}

void TFormResults::PrintPupil(bool toPdf) {
  const TPupilSummary* pupil = ChosenPupil();
  if (!pupil) return;
  const std::string name = PupilCaption(pupil->Pupil);
  // The title keeps the name as shown; only the file's name has its slashes replaced: "A/B" gives
  // the title "せいせき A/B" and the file "せいせき_A_B.pdf".
  const std::string title = "せいせき " + name, fileName = "せいせき_" + FileNamePart(name) + ".pdf";
  const auto pages = [&, period = PeriodCaption()](TPrintJob& job) {
    PrintPupilSlip(job, *pupil, FInPeriod, period);
  };
  const std::string done = toPdf ? FPrinter.SavePdf(title, fileName, pages) : FPrinter.Print(title, fileName, pages);
  if (!done.empty()) ShowNotice(name + "の表を" + done);
}

void TFormResults::ButtonPrintClassClick(TObject*) { PrintClass(false); }

void TFormResults::ButtonPrintPupilClick(TObject*) { PrintPupil(false); }

void TFormResults::MenuItemClassPdfClick(TObject*) { PrintClass(true); }

void TFormResults::MenuItemPupilPdfClick(TObject*) { PrintPupil(true); }

void TFormResults::ButtonDeletePupilClick(TObject*) {
  const TPupilSummary* pupil = ChosenPupil();
  if (!pupil) return;
  // A copy, as the pointer doesn't outlive a refill of FPupils. The store gets this name itself,
  // while the question shows its caption.
  const std::string name = pupil->Pupil;
  if (!Confirm(*this, PupilCaption(name) + "の記録を すべて消します。もとに もどせません。", "消す", "やめる"))
    return;
  const TResultStore::TDeleted deleted = FStore.DeletePupil(name);
  // Before the notice, so that the commands are already off while the teacher reads what was
  // deleted.
  Reload();
  ShowNotice(DeletedText(deleted));
}

void TFormResults::ButtonDeleteAllClick(TObject*) {
  // The question speaks of the whole folder, as the period chosen doesn't limit this deletion.
  if (!Confirm(*this, "このフォルダの記録を すべて消します。もとに もどせません。", "すべて消す", "やめる")) return;
  const TResultStore::TDeleted deleted = FStore.DeleteAll();
  Reload();
  ShowNotice(DeletedText(deleted));
}

void TFormResults::ButtonDeleteLeftoversClick(TObject*) {
  // Done without a question first, unlike the two deletions of records above.
  const TResultStore::TDeleted deleted = FStore.DeleteLeftovers();
  Reload();
  ShowNotice(DeletedText(deleted));
}

// As the frame's close button: opened alone, the view is the program, and closing it
// ends it; opened from the sheet's menu, the sheet stays.
void TFormResults::ButtonCloseClick(TObject*) { Close(); }
