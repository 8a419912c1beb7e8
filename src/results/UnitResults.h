#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Button.h"
#include "FolderLoader.h"
#include "Form.h"
#include "Label.h"
#include "PopupMenu.h"
#include "RadioGroup.h"
#include "ResultPeriod.h"
#include "ResultStore.h"
#include "ResultSummary.h"
#include "ResultsPrinter.h"
#include "Table.h"

// The teacher's view of the pupils' practice in one folder: the class at a glance, in the
// class list's order, a pupil's wrong answers, and what went wrong for the pupil and for
// the class, all of today, of this week or of every day; saved as CSV, printed or saved
// as PDF, or deleted, with what writes cut off left.
class TFormResults : public TForm {
 public:
  TFormResults(TComponent* AOwner, const std::filesystem::path& folder);

  TLabel* LabelTitle = nullptr;
  TLabel* LabelPeriod = nullptr;
  TRadioGroup* RadioGroupPeriod = nullptr;
  TLabel* LabelFolder = nullptr;
  TButton* ButtonRoster = nullptr;
  TButton* ButtonFolder = nullptr;
  TTable* TablePupils = nullptr;
  TLabel* LabelWrongAnswers = nullptr;
  // The misreading that the chosen pupil practises, since when, or when it was gone.
  TLabel* LabelPractice = nullptr;
  TTable* TableWrongAnswers = nullptr;
  TTable* TableMistakes = nullptr;
  TLabel* LabelUnreadable = nullptr;
  TButton* ButtonDeleteLeftovers = nullptr;
  TButton* ButtonCsv = nullptr;
  TButton* ButtonPrintClass = nullptr;
  TButton* ButtonPrintPupil = nullptr;
  TButton* ButtonReload = nullptr;
  TButton* ButtonDeletePupil = nullptr;
  TButton* ButtonDeleteAll = nullptr;
  TButton* ButtonClose = nullptr;
  TPopupMenu* PopupMenuResults = nullptr;
  TMenuItem* MenuItemClassPdf = nullptr;
  TMenuItem* MenuItemPupilPdf = nullptr;

  void RadioGroupPeriodClick(TObject* Sender);
  void ButtonFolderClick(TObject* Sender);
  // Takes the class list from the school's roster: the file, then its class.
  void ButtonRosterClick(TObject* Sender);
  void TablePupilsChoose(TObject* Sender);
  void ButtonCsvClick(TObject* Sender);
  void ButtonPrintClassClick(TObject* Sender);
  void ButtonPrintPupilClick(TObject* Sender);
  void MenuItemClassPdfClick(TObject* Sender);
  void MenuItemPupilPdfClick(TObject* Sender);
  void ButtonReloadClick(TObject* Sender);
  void ButtonDeletePupilClick(TObject* Sender);
  void ButtonDeleteAllClick(TObject* Sender);
  void ButtonDeleteLeftoversClick(TObject* Sender);
  void ButtonCloseClick(TObject* Sender);

  // Reads the folder again in a while, as rounds come in while a class practises: rounds
  // that keep coming make one reading every RefreshDelay, never one each, and a reading
  // under way is let finish.
  void RefreshSoon();
  static inline std::chrono::milliseconds RefreshDelay = std::chrono::seconds(3);

  const TResultStore& Store() const { return FStore; }
  // Whether the folder is still being read (in the background; see TFolderLoader).
  bool Loading() const { return FLoader.Loading(); }
  // Runs when the teacher chose another folder.
  TNotifyEvent OnFolderChange;
  // The day that 今日 and 今週 count from: this computer's date, unless a test pins it.
  std::function<std::chrono::year_month_day()> Today;

 private:
  // Reads the folder again, in the background, and shows what it holds as it comes.
  void Reload();
  bool FRefreshing = false;
  void ShowProgress(int read, int listed);
  void ShowFirstRecords(const std::vector<TRoundRecord>& first);
  void ShowContents(TFolderContents contents);
  // The pupils of the period chosen, from the records read so far.
  void ShowPupils();
  void ShowChosenPupil();
  // What may be done now: nothing is printed or deleted from half of a folder.
  void ShowCommands();
  void ShowNoticeLine();
  const TPupilSummary* ChosenPupil() const;
  TPeriod Period() const;
  // The period as the pages and files name it: 「今週（12月14日〜12月20日）」.
  std::string PeriodCaption() const;
  void PrintClass(bool toPdf);
  void PrintPupil(bool toPdf);

  TResultStore FStore;
  // The records read so far: the first ones while the folder is read, then all.
  std::vector<TRoundRecord> FRecords;
  // Of them, the period's.
  std::vector<TRoundRecord> FInPeriod;
  std::vector<TRosterPupil> FClassList;
  // What stderr was last told of the class list.
  std::string FClassListWarning;
  // What the folder's reading found to say; empty when all is well.
  std::string FFolderNotice;
  // Deleting is offered only where the user may delete the pupils' files.
  bool FMayDelete = false;
  // Until the folder is read whole, nothing is printed or deleted from half of it.
  bool FAllRead = false;
  std::vector<TPupilSummary> FPupils;
  TResultsPrinter FPrinter;
  // Last, so that its threads end before the rest of the view goes.
  TFolderLoader FLoader;
};
