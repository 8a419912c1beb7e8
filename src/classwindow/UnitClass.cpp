/*
 * Runs the teacher's window over a class service. The classroom reports changes through
 * OnStandingsChange, which refills the table, and the service reports on the keeping of rounds
 * through OnKept; the buttons and radio groups pass the teacher's choices back to the classroom.
 * Closing goes through FinishClass, which stops the serving, waits for the rounds to be kept and
 * forgets the class only when FEnding was set first.
 */
#include "UnitClass.h"

#include <algorithm>
#include <iostream>

#include "ClassLayout.h"
#include "Confirm.h"
#include "ResultSummary.h"
#include "SettingsCatalogue.h"
#include "TakeRosterChosen.h"
#include "UiThread.h"

TFormClass::TFormClass(TComponent* AOwner, std::unique_ptr<TClassService> service)
    : TForm(AOwner), FService(std::move(service)), FAddresses(FService->JoinAddresses()) {
  LoadFromDescription(ClassWindowProperties(), ClassComponents(), ClassEvents(*this));
  SetScaleToFit(kClassContentWidth, kClassContentHeight);
  AddShortcut("F11", [this](TObject*) { SetFullScreen(!FullScreen()); });
  TablePupils->SetAccessibleName("つないだ 子");
  TablePupils->SetColumns({"番", "名前", "回数", "せいかい", "練習中", "きかい"},
                          {36, 150, 46, 70, 150, 194});
  RadioGroupAddress->SetItems(FAddresses);
  RadioGroupAddress->SetVisible(FAddresses.size() > 1);
  RadioGroupAddress->SetItemIndex(0);
  ShowAddress();
  RadioGroupExercise->SetItemIndex(ExerciseItem(FService->Class().Exercise()));
  FService->Class().OnStandingsChange = [this] { ShowPupils(); };
  FService->OnKept = [this](const TRoundKeeper::TKept& kept) { RoundKept(kept); };
  OnClose = [this](TObject* Sender) { FinishClass(Sender); };
  // A class taken up again may have pupils already, so the table is filled once here without
  // waiting for a change.
  ShowPupils();
}

// The callbacks hold this form, so they are cleared before its members are destroyed.
TFormClass::~TFormClass() {
  FService->Class().OnStandingsChange = nullptr;
  FService->OnKept = nullptr;
}

void TFormClass::SetSheetSettings(const TSheetSettings& settings) { FService->Class().SetSettings(settings); }

void TFormClass::RadioGroupAddressClick(TObject*) { ShowAddress(); }

void TFormClass::ShowAddress() {
  // An index below 0, with no item chosen, counts as the first address; without addresses the text
  // is empty.
  const int chosen = std::max(0, RadioGroupAddress->ItemIndex());
  const std::string address =
      chosen < static_cast<int>(FAddresses.size()) ? FAddresses[static_cast<std::size_t>(chosen)] : "";
  QrJoin->SetText(address);
  LabelAddress->SetCaption(address);
}

void TFormClass::ButtonHidePupilsClick(TObject*) {
  const bool hide = TablePupils->Visible();
  TablePupils->SetVisible(!hide);
  // The caption names what the next click does, so it is the opposite of the state just set.
  ButtonHidePupils->SetCaption(hide ? "一覧を 見せる(&H)" : "一覧を かくす(&H)");
}

void TFormClass::RadioGroupExerciseClick(TObject*) {
  FService->Class().SetExercise(ItemExercise(RadioGroupExercise->ItemIndex()));
}

void TFormClass::ButtonEndClick(TObject*) {
  const auto& standings = FService->Class().Standings();
  const bool joined = std::any_of(standings.begin(), standings.end(),
                                  [](const TClassStanding& pupil) { return pupil.Joined; });
  if (joined && !Confirm(*this, "クラスを おわりますか。つないでいる 子の れんしゅうも おわります。",
                         "おわる", "やめる"))
    return;
  EndClass();
}

void TFormClass::EndClass() {
  // Set before Close, because FinishClass reads it to tell an ended class from a window merely
  // closed.
  FEnding = true;
  Close();
}

// Only the pupils who joined: the list would otherwise fill with the class's absent. A
// pupil whose seat was freed stays, with their tally, until they join again.
void TFormClass::ShowPupils() {
  std::vector<std::vector<TTableCell>> rows;
  std::vector<std::string> keys;
  int joined = 0;
  for (const TClassStanding& pupil : FService->Class().Standings()) {
    if (!pupil.Sat) continue;
    joined += pupil.Joined;
    // Built from the number right and then given its text, "7 / 10" for 7 right of 10 asked.
    TTableCell right(pupil.Tally.Right);
    right.Text = std::to_string(pupil.Tally.Right) + " / " + std::to_string(pupil.Tally.Asked);
    rows.push_back({pupil.Seat, pupil.Name + (pupil.Left ? "（転出）" : ""), pupil.Tally.Rounds, right,
                    pupil.Practising ? MistakeCaption(*pupil.Practising) : "",
                    pupil.Joined ? pupil.Device : "（あいています）"});
    // The seat is the row's key, by which ChosenHeldSeat finds the pupil whatever row they stand
    // in.
    keys.push_back(std::to_string(pupil.Seat));
  }
  TablePupils->SetRows(rows, keys);
  LabelPupils->SetCaption("つないだ 子：" + std::to_string(joined) + "人");
  // The chosen pupil may have joined or lost the seat since, so the button is set anew.
  TablePupilsChoose(nullptr);
}

std::optional<int> TFormClass::ChosenHeldSeat() const {
  const std::optional<std::string> key = TablePupils->ChosenKey();
  if (!key) return std::nullopt;
  // A pupil whose seat was freed can still be chosen in the table, so Joined is checked as well.
  for (const TClassStanding& pupil : FService->Class().Standings())
    if (std::to_string(pupil.Seat) == *key && pupil.Joined) return pupil.Seat;
  return std::nullopt;
}

void TFormClass::TablePupilsChoose(TObject*) { ButtonFreeSeat->SetEnabled(ChosenHeldSeat().has_value()); }

void TFormClass::ButtonFreeSeatClick(TObject*) {
  if (const std::optional<int> seat = ChosenHeldSeat()) FService->Class().FreeSeat(*seat);
}

void TFormClass::ButtonRosterClick(TObject*) {
  if (const auto list = TakeRosterChosen(*this, FService->Folder())) FService->Class().TakeClassList(list->Members);
}

void TFormClass::RoundKept(const TRoundKeeper::TKept& kept) {
  if (kept.InPlace) {
    FireEvent(OnRoundKept, this);
    return;
  }
  std::cerr << "vennicort02: " << kept.Why << '\n';
  LabelNotKept->SetCaption(
      kept.Waiting ? "記録を クラスの フォルダに 書けません。この パソコンに とっておき、あとで 送ります。"
                   : "記録を 書けません。フォルダと ディスクを たしかめてください。");
}

// Closed without 「おわる」 (by mistake, say), the pages find the class gone as on a dropped
// network, and the class is taken up again when it is opened again today.
void TFormClass::FinishClass(TObject*) {
  // Serving stops before the wait, so that the rounds waited for are not added to by pages still
  // practising.
  FService->StopServing(FEnding);
  if (!WaitWhilePainting([this] { return FService->AllRoundsKept(); }, KeepingBound)) {
    if (const std::string why = FService->KeepRestWaiting(KeepingBound); !why.empty()) {
      std::cerr << "vennicort02: " << why << '\n';
      // Returns before ForgetClass, so that the class is not forgotten while rounds are still
      // unkept.
      return;
    }
  }
  if (FEnding) FService->ForgetClass();
}
