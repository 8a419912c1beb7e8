#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Button.h"
#include "ClassService.h"
#include "Form.h"
#include "Label.h"
#include "QrPicture.h"
#include "RadioGroup.h"
#include "SheetSettings.h"
#include "Table.h"

// The teacher's window while the class practises on the pupils' own devices: the join
// address as a QR code and as text, large enough for the classroom's screen, with a
// choice where the machine has several; the pupils who joined, with their rounds and
// right answers as they come and the device of each (hidden at a press, for the
// projector), with the seat of the pupil chosen freed at a press, so that the pupil joins
// again from another device; the class list taken anew from the school's roster; the
// exercise of the next rounds. 「おわる」 ends the class:
// the pupils' pages say so, and the rounds still on their way are kept; closing it
// otherwise stops serving until it is opened again the same day.
class TFormClass : public TForm {
 public:
  TFormClass(TComponent* AOwner, std::unique_ptr<TClassService> service);
  ~TFormClass() override;

  TLabel* LabelTitle = nullptr;
  TLabel* LabelScan = nullptr;
  TQrPicture* QrJoin = nullptr;
  TLabel* LabelType = nullptr;
  TLabel* LabelAddress = nullptr;
  TRadioGroup* RadioGroupAddress = nullptr;
  TLabel* LabelPupils = nullptr;
  TButton* ButtonHidePupils = nullptr;
  TTable* TablePupils = nullptr;
  TButton* ButtonFreeSeat = nullptr;
  TButton* ButtonRoster = nullptr;
  TLabel* LabelExercise = nullptr;
  TRadioGroup* RadioGroupExercise = nullptr;
  TLabel* LabelNotKept = nullptr;
  TButton* ButtonEnd = nullptr;

  void RadioGroupAddressClick(TObject* Sender);
  void ButtonHidePupilsClick(TObject* Sender);
  void TablePupilsChoose(TObject* Sender);
  void ButtonFreeSeatClick(TObject* Sender);
  // Takes the class list from the school's roster into the class folder, and the class
  // takes it at once: the seated keep their sittings, new names get seats, who left is
  // offered to no new join.
  void ButtonRosterClick(TObject* Sender);
  void RadioGroupExerciseClick(TObject* Sender);
  // Asks first while a pupil is joined: a click gone astray would end every pupil's round.
  void ButtonEndClick(TObject* Sender);
  // Ends the class: the pages say so, the rounds on their way are kept.
  void EndClass();

  // The sheet's settings changed: each pupil's next round takes them.
  void SetSheetSettings(const TSheetSettings& settings);
  TClassService& Service() { return *FService; }
  // A round kept in the class folder, where the results view reads it.
  TNotifyEvent OnRoundKept;
  // How long ending the class waits for the rounds on their way before it keeps the rest
  // waiting for the folder.
  static inline std::chrono::milliseconds KeepingBound = std::chrono::seconds(10);

 private:
  void ShowAddress();
  void ShowPupils();
  // The seat of the pupil chosen in the list, while a device holds it.
  std::optional<int> ChosenHeldSeat() const;
  void RoundKept(const TRoundKeeper::TKept& kept);
  void FinishClass(TObject* Sender);

  std::unique_ptr<TClassService> FService;
  std::vector<std::string> FAddresses;
  // 「おわる」 was pressed: the class is over, not only its window.
  bool FEnding = false;
};
