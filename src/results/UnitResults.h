#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Button.h"
#include "FolderLoader.h"
#include "Form.h"
#include "Label.h"
#include "ResultStore.h"
#include "ResultSummary.h"
#include "Table.h"

// The teacher's view of the pupils' practice in one folder: the class at a glance, a
// pupil's wrong answers, and what went wrong for the pupil and for the class; saved as
// CSV, printed, or deleted, with what writes cut off left.
class TFormResults : public TForm {
 public:
  TFormResults(TComponent* AOwner, const std::filesystem::path& folder);

  TLabel* LabelTitle = nullptr;
  TLabel* LabelFolder = nullptr;
  TButton* ButtonFolder = nullptr;
  TTable* TablePupils = nullptr;
  TTable* TableMistakes = nullptr;
  TLabel* LabelWrongAnswers = nullptr;
  TTable* TableWrongAnswers = nullptr;
  TLabel* LabelUnreadable = nullptr;
  TButton* ButtonDeleteLeftovers = nullptr;
  TButton* ButtonCsv = nullptr;
  TButton* ButtonPrintClass = nullptr;
  TButton* ButtonPrintPupil = nullptr;
  TButton* ButtonReload = nullptr;
  TButton* ButtonDeletePupil = nullptr;
  TButton* ButtonDeleteAll = nullptr;
  TButton* ButtonClose = nullptr;

  void ButtonFolderClick(TObject* Sender);
  void TablePupilsChoose(TObject* Sender);
  void ButtonCsvClick(TObject* Sender);
  void ButtonPrintClassClick(TObject* Sender);
  void ButtonPrintPupilClick(TObject* Sender);
  void ButtonReloadClick(TObject* Sender);
  void ButtonDeletePupilClick(TObject* Sender);
  void ButtonDeleteAllClick(TObject* Sender);
  void ButtonDeleteLeftoversClick(TObject* Sender);
  void ButtonCloseClick(TObject* Sender);

  const TResultStore& Store() const { return FStore; }
  // Whether the folder is still being read (in the background; see TFolderLoader).
  bool Loading() const { return FLoader.Loading(); }
  // Runs when the teacher chose another folder.
  TNotifyEvent OnFolderChange;

 private:
  // Reads the folder again, in the background, and shows what it holds as it comes.
  void Reload();
  void ShowProgress(int read, int listed);
  void ShowFirstRecords(const std::vector<TRoundRecord>& first);
  void ShowContents(TFolderContents contents);
  void ShowPupils(const std::vector<TRoundRecord>& records);
  void ShowChosenPupil();
  const TPupilSummary* ChosenPupil() const;

  TResultStore FStore;
  TResultStore::TLoaded FLoaded;
  // Deleting is offered only where the user may delete the pupils' files.
  bool FMayDelete = false;
  // Until the folder is read whole, nothing is printed or deleted from half of it.
  bool FAllRead = false;
  std::vector<TPupilSummary> FPupils;
  // Last, so that its threads end before the rest of the view goes.
  TFolderLoader FLoader;
};
