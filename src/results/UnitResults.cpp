#include "UnitResults.h"

#include <filesystem>

#include "ChooseFolder.h"
#include "Confirm.h"
#include "PrintJob.h"
#include "Printer.h"
#include "ReplaceFile.h"
#include "ResultsCsv.h"
#include "ResultsLayout.h"
#include "ResultsPrinting.h"
#include "ResultsRows.h"
#include "RoundKeeper.h"
#include "SaveDialog.h"
#include "UiThread.h"

namespace {

constexpr double kPageMarginMillimetres = 10;

// Prints on the application's printer in portrait, and leaves its orientation and title
// as they were for the sheets, whatever happens.
template <class Paint>
void PrintPortrait(const std::string& title, Paint paint) {
  struct TPrinterKept {
    TPrinter& Printer;
    const TPrinterOrientation Orientation = Printer.Orientation();
    const std::string Title = Printer.Title();
    ~TPrinterKept() {
      Printer.SetOrientation(Orientation);
      Printer.SetTitle(Title);
    }
  } kept{Printer()};
  kept.Printer.SetOrientation(poPortrait);
  kept.Printer.SetTitle(title);
  TPrintJob job(kept.Printer, kPageMarginMillimetres);
  paint(job);
  job.End();
}

// What the teacher is told when the class list gives no names; empty when it is read.
std::string ClassListNotice(TResultStore::TClassListProblem problem) {
  const std::string file = std::string("「") + kClassListFile + "」";
  switch (problem) {
    case TResultStore::cpNotRegular:
      return file + "が ふつうの ファイルでは ないので、名前の リストを 読みません。";
    case TResultStore::cpTooLarge:
      return file + "が 大きすぎて 読めません（1MBまで）。";
    case TResultStore::cpNotText:
      return file + "が 文字の ファイルでは ないので 読めません。UTF-8 で 保存してください。";
    case TResultStore::cpUnreadable:
      return file + "を 読めません。ファイルの 権限を たしかめてください。";
    case TResultStore::cpNone:
      break;
  }
  return {};
}

// What a deletion did, for the teacher.
std::string DeletedText(const TResultStore::TDeleted& deleted) {
  std::string text = std::to_string(deleted.Deleted) + "件 消しました。";
  if (deleted.NotDeleted > 0) text += std::to_string(deleted.NotDeleted) + "件は 消せませんでした。";
  return text;
}

}  // namespace

TFormResults::TFormResults(TComponent* AOwner, const std::filesystem::path& folder)
    : TForm(AOwner),
      FStore(folder),
      FLoader([this](std::function<void()> action) { RunOnUiThread(*this, std::move(action)); },
              {[this](int read, int listed) { ShowProgress(read, listed); },
               [this](const std::vector<TRoundRecord>& first) { ShowFirstRecords(first); },
               [this](TFolderContents contents) { ShowContents(std::move(contents)); }}) {
  LoadFromDescription(ResultsWindowProperties(), ResultsComponents(), ResultsEvents(*this));
  SetScaleToFit(kResultsContentWidth, kResultsContentHeight);
  KeepInWorkArea();
  AddShortcut("F5", [this](TObject*) { Reload(); });
  // A view closed while it reads a folder on a stalled share must not wait for it.
  OnClose = [this](TObject*) { FLoader.Stop(); };
  TablePupils->SetColumns(PupilHeadings(), {104, 40, 54, 40, 58, 72, 72, 124});
  TableMistakes->SetColumns(MistakeHeadings(), {128, 44, 60});
  TableWrongAnswers->SetColumns(WrongAnswerHeadings(), {140, 120, 110, 70, 100});
  // Screen readers name each table as the view's headings call it.
  TablePupils->SetAccessibleName(LabelTitle->Caption());
  TableMistakes->SetAccessibleName(MistakeHeadings().front());
  Reload();
}

void TFormResults::Reload() {
  LabelFolder->SetCaption("記録のフォルダ：" + FStore.Folder().string());
  LabelUnreadable->SetCaption("よみこみ中…");
  // What needs every record waits for all of them.
  FAllRead = false;
  ButtonCsv->SetEnabled(false);
  ButtonPrintClass->SetEnabled(false);
  ButtonDeleteAll->SetEnabled(false);
  ButtonPrintPupil->SetEnabled(false);
  ButtonDeletePupil->SetEnabled(false);
  ButtonDeleteLeftovers->SetVisible(false);
  FLoader.Start(FStore);
}

void TFormResults::ShowProgress(int read, int listed) {
  LabelUnreadable->SetCaption("よみこみ中… " + std::to_string(read) + " / " + std::to_string(listed));
}

void TFormResults::ShowFirstRecords(const std::vector<TRoundRecord>& first) { ShowPupils(first); }

void TFormResults::ShowPupils(const std::vector<TRoundRecord>& records) {
  FPupils = SummarizeByPupil(records);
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
  FLoaded = std::move(contents.Loaded);
  FMayDelete = contents.MayDelete;
  FAllRead = true;
  ShowPupils(FLoaded.Records);
  std::string notice;
  if (!FLoaded.Failure.empty())
    notice = "このフォルダを 読めません。フォルダの 場所と 権限を たしかめてください。";
  else if (FLoaded.Unreadable > 0)
    notice = "読めない記録が " + std::to_string(FLoaded.Unreadable) + "件 ありました（とばしました）。";
  else if (FLoaded.Leftovers > 0)
    notice = "書きこみの とちゅうで 止まった ファイルが " + std::to_string(FLoaded.Leftovers) +
             "件 のこっています。";
  else if (const std::string problem = ClassListNotice(contents.ClassList); !problem.empty())
    notice = problem;
  else if (!contents.IsFolder)
    // Only the user's own folder is made; a class folder is the school's to make.
    notice =
        IsOwnResultsFolder(FStore.Folder())
            ? "このフォルダは まだ ありません。子どもが「れんしゅう」で こたえあわせをすると つくられます。"
            : "このフォルダは ありません。フォルダの 場所を たしかめてください。";
  else if (FLoaded.Records.empty())
    notice = "このフォルダには まだ記録がありません。子どもが「れんしゅう」で こたえあわせをすると 記録されます。";
  LabelUnreadable->SetCaption(notice);
  ButtonCsv->SetEnabled(!FLoaded.Records.empty());
  ButtonPrintClass->SetEnabled(!FPupils.empty());
  ButtonDeleteAll->SetEnabled(!FLoaded.Records.empty());
  ButtonDeleteAll->SetVisible(FMayDelete);
  ButtonDeletePupil->SetVisible(FMayDelete);
  ButtonDeleteLeftovers->SetVisible(FMayDelete && FLoaded.Leftovers > 0);
  ShowChosenPupil();
}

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
  TableMistakes->SetRows(MistakeRows(pupil ? pupil->Mistakes : none, ClassMistakes(FPupils)));
  const std::string wrongAnswers = "まちがえた問題";
  LabelWrongAnswers->SetCaption(pupil ? PupilCaption(pupil->Pupil) + "の " + wrongAnswers : std::string());
  TableWrongAnswers->SetAccessibleName(pupil ? LabelWrongAnswers->Caption() : wrongAnswers);
  TableWrongAnswers->SetRows(pupil ? WrongAnswerRows(FLoaded.Records, pupil->Pupil)
                                   : std::vector<std::vector<TTableCell>>{});
  ButtonPrintPupil->SetEnabled(pupil != nullptr && FAllRead);
  ButtonDeletePupil->SetEnabled(pupil != nullptr && FAllRead);
}

void TFormResults::TablePupilsChoose(TObject*) { ShowChosenPupil(); }

void TFormResults::ButtonReloadClick(TObject*) { Reload(); }

void TFormResults::ButtonFolderClick(TObject*) {
  const auto chosen = ChooseFolder(*this, "記録のフォルダを選ぶ", FStore.Folder().string());
  if (!chosen) return;
  FStore = TResultStore(*chosen);
  Reload();
  FireEvent(OnFolderChange, this);
}

void TFormResults::ButtonCsvClick(TObject*) {
  TSaveDialog dialog(nullptr);
  dialog.SetTitle("CSVに保存");
  dialog.SetSuffix("csv");
  dialog.SetFileName("せいせき.csv");
  if (!dialog.Execute()) return;
  // A failure leaves a CSV saved before as it was.
  const std::string failure = ReplaceFileWhole(dialog.FileName(), ResultsCsv(FLoaded.Records));
  if (!failure.empty())
    ShowNotice("「" + dialog.FileName() + "」に保存できませんでした。別の場所を選んでください。");
  else ShowNotice("「" + dialog.FileName() + "」に保存しました。");
}

void TFormResults::ButtonPrintClassClick(TObject*) {
  PrintPortrait("せいせき", [&](TPrintJob& job) { PrintClassTable(job, FPupils); });
  ShowNotice("クラスの表を印刷しました。");
}

void TFormResults::ButtonPrintPupilClick(TObject*) {
  const TPupilSummary* pupil = ChosenPupil();
  if (!pupil) return;
  PrintPortrait("せいせき " + PupilCaption(pupil->Pupil),
                [&](TPrintJob& job) { PrintPupilSlip(job, *pupil, FLoaded.Records); });
  ShowNotice(PupilCaption(pupil->Pupil) + "の表を印刷しました。");
}

void TFormResults::ButtonDeletePupilClick(TObject*) {
  const TPupilSummary* pupil = ChosenPupil();
  if (!pupil) return;
  const std::string name = pupil->Pupil;
  if (!Confirm(*this, PupilCaption(name) + "の記録を すべて消します。もとに もどせません。", "消す", "やめる"))
    return;
  const TResultStore::TDeleted deleted = FStore.DeletePupil(name);
  Reload();
  ShowNotice(DeletedText(deleted));
}

void TFormResults::ButtonDeleteAllClick(TObject*) {
  if (!Confirm(*this, "このフォルダの記録を すべて消します。もとに もどせません。", "すべて消す", "やめる")) return;
  const TResultStore::TDeleted deleted = FStore.DeleteAll();
  Reload();
  ShowNotice(DeletedText(deleted));
}

void TFormResults::ButtonDeleteLeftoversClick(TObject*) {
  const TResultStore::TDeleted deleted = FStore.DeleteLeftovers();
  Reload();
  ShowNotice(DeletedText(deleted));
}

// As the frame's close button: opened alone, the view is the program, and closing it
// ends it; opened from the sheet's menu, the sheet stays.
void TFormResults::ButtonCloseClick(TObject*) { Close(); }
