#include "UnitPractice.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "Confirm.h"
#include "DaySheet.h"
#include "PracticeLooks.h"
#include "PracticeLayout.h"
#include "PracticeTexts.h"
#include "Tell.h"
#include "ThisComputer.h"
#include "UiThread.h"

namespace {

// The control of gauge i, 1 to 6; null outside.
template <class T>
T* Nth(int index, const std::array<T*, kGaugeCount>& controls) {
  return index >= 1 && index <= kGaugeCount ? controls[static_cast<std::size_t>(index - 1)] : nullptr;
}

// A name as long as a sentence would run over the title: its start stands for it.
std::string ShortName(const std::string& name) {
  constexpr int kShownCharacters = 16;
  int characters = 0;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80) continue;
    if (++characters > kShownCharacters) return name.substr(0, i) + "…";
  }
  return name;
}

}  // namespace

TFormPractice::TFormPractice(TComponent* AOwner, const TSheetSettings& settings)
    : TForm(AOwner), FSettings(settings), FSession(settings.Practice(), ThisComputer()) {
  LoadFromDescription(PracticeWindowProperties(), PracticeComponents(), PracticeEvents(*this));
  FitToScreen();
  AddShortcut("F11", [this](TObject*) { SetFullScreen(!FullScreen()); });
  TakeSettings();
  for (int i = 1; i <= kGaugeCount; ++i) {
    const std::string gauge = "温度計 " + std::to_string(i);
    Gauge(i)->SetAccessibleName(gauge);
    Answer(i)->SetAccessibleName(gauge + " の こたえ");
  }
  DayGraph->SetAccessibleName("1日の 気温の グラフ");
  OnClose = [this](TObject* Sender) { FinishKeeping(Sender); };
  BuildAnswerViews();
  ChooseExercise(Settings::Exercise.Items[static_cast<std::size_t>(Settings::Exercise.Start)].Value.Kind);
}

void TFormPractice::SetSheetSettings(const TSheetSettings& settings) { FNextSettings = settings; }

void TFormPractice::ChooseExercise(TExercise exercise) { RadioGroupExercise->SetItemIndex(ExerciseItem(exercise)); }

TLabel* TFormPractice::Unit(int index) const {
  return Nth<TLabel>(index, {LabelUnit1, LabelUnit2, LabelUnit3, LabelUnit4, LabelUnit5, LabelUnit6});
}

TLabel* TFormPractice::Target(int index) const {
  return Nth<TLabel>(index,
                     {LabelTarget1, LabelTarget2, LabelTarget3, LabelTarget4, LabelTarget5, LabelTarget6});
}

TLabel* TFormPractice::Hour(int index) const {
  return Nth<TLabel>(index, {LabelHour1, LabelHour2, LabelHour3, LabelHour4, LabelHour5, LabelHour6});
}

TLabel* TFormPractice::GaugeMark(int index) const {
  return Nth<TLabel>(index, {LabelMark1, LabelMark2, LabelMark3, LabelMark4, LabelMark5, LabelMark6});
}

TLabel* TFormPractice::GaugeCorrection(int index) const {
  return Nth<TLabel>(index, {LabelCorrection1, LabelCorrection2, LabelCorrection3, LabelCorrection4,
                             LabelCorrection5, LabelCorrection6});
}

TThermometer* TFormPractice::Gauge(int index) const {
  return Nth<TThermometer>(
      index, {Thermometer1, Thermometer2, Thermometer3, Thermometer4, Thermometer5, Thermometer6});
}

TEdit* TFormPractice::Answer(int index) const {
  return Nth<TEdit>(index, {EditAnswer1, EditAnswer2, EditAnswer3, EditAnswer4, EditAnswer5, EditAnswer6});
}

TAnswerView& TFormPractice::View(int question) const { return *Views().at(static_cast<std::size_t>(question - 1)); }

// A netbook's or a laptop's screen is smaller than the window as laid out: the window then
// opens as large as the screen allows and shows all of its content at the scale that
// fits, so that no thermometer, blank or button lies out of view.
void TFormPractice::FitToScreen() {
  SetScaleToFit(kPracticeContentWidth, kPracticeContentHeight);
  KeepInWorkArea();
}

// The gauges look as the sheet's do; the unit stands beside every blank.
void TFormPractice::TakeSettings() {
  for (int i = 1; i <= kGaugeCount; ++i) {
    Gauge(i)->AssignLooks(FSettings.Looks);
    Gauge(i)->SetMarkerThickness(kPracticeMarkerThickness);
    Unit(i)->SetCaption(FSettings.UnitText(utAlone));
  }
  LabelChangeUnit->SetCaption(FSettings.UnitText(utAlone));
  DayGraph->SetUnit(FSettings.Unit.Text);
}

// A new round in the chosen exercise, asking first when answers would be lost.
void TFormPractice::RadioGroupExerciseClick(TObject*) {
  if (FKeepingExercise) return;
  const TExercise chosen = ItemExercise(RadioGroupExercise->ItemIndex());
  TakeResponses();
  if (chosen != Exercise() && FSession.AnswersNotMarked() &&
      !Confirm(*this, "かいた こたえが きえます。れんしゅうを かえますか。", "かえる", "やめる")) {
    FKeepingExercise = true;
    ChooseExercise(Exercise());
    FKeepingExercise = false;
    return;
  }
  StartRound(chosen);
}

void TFormPractice::ButtonNextClick(TObject*) { StartRound(Exercise()); }

void TFormPractice::StartRound(TExercise exercise) {
  if (FNextSettings) {
    FSettings = *std::exchange(FNextSettings, std::nullopt);
    TakeSettings();
    FSession.SetSettings(FSettings.Practice());
  }
  const bool refused = !FSession.ChooseExercise(exercise);
  if (refused) {
    FKeepingExercise = true;
    ChooseExercise(Exercise());
    FKeepingExercise = false;
  }
  ShowExercise();
  ShowRound();
  // Told over the round that is drawn instead, and kept until it is closed.
  if (refused) Tell(*this, kDayRefusedNotice, "とじる");
}

// Reading has blanks, showing has empty tubes that the pupil fills, with the temperature
// to show beneath.
void TFormPractice::ShowExercise() {
  const bool set = Exercise() == exSet;
  LabelTitle->SetCaption(PracticeTitle(Exercise()));
  for (int i = 1; i <= kGaugeCount; ++i) {
    Answer(i)->SetVisible(!set);
    Unit(i)->SetVisible(!set);
    Target(i)->SetVisible(set);
  }
  ShowDayControls(Exercise() == exDay);
}

void TFormPractice::ShowRound() {
  const bool set = Exercise() == exSet;
  for (int i = 1; i <= kGaugeCount; ++i) {
    TThermometer& gauge = *Gauge(i);
    gauge.AssignLooks(Exercise() == exDay ? DayGaugeLooks(FSettings.Looks, Day()) : FSettings.Looks);
    gauge.SetValue(set ? gauge.ValueMin() : Asked(i));
    gauge.ClearMarker();
    gauge.SetShowColumn(!set);
    gauge.SetInteractive(false);
    gauge.SetAccessibleDescription(std::string());
    Target(i)->SetCaption(FSettings.UnitText(utReading, Asked(i)));
  }
  if (Exercise() == exDay) ShowDay();
  for (int question = 1; question <= Round().Count(); ++question) {
    View(question).Clear();
    View(question).Show(Round(), question);
  }
  // Before a round that asks a misreading again, a reminder stands where the result will.
  LabelScore->SetCaption(FSession.RoundHint());
  ButtonMark->SetEnabled(true);
  ButtonRetry->SetEnabled(false);
  View(1).Focus();
}

void TFormPractice::TakeResponses() {
  for (int question = 1; question <= Round().Count(); ++question)
    FSession.Respond(question, View(question).Response());
}

// Marks the open questions: ○ for a right answer, × and the right one for a wrong one; a
// blank without a number or an empty one, or an untouched tube, stays open with a hint.
void TFormPractice::ButtonMarkClick(TObject*) {
  TakeResponses();
  const TMarked marked = FSession.Mark();
  for (int question : marked.Questions) View(question).Show(Round(), question);
  ShowScore();
  ButtonRetry->SetEnabled(Round().AnyWrong());
  ButtonMark->SetEnabled(Round().AnyOpen());
  GoOnAfterMarking();
  // After the marks are shown: a folder that cannot be written is told over them.
  if (marked.Record) KeepRound(*marked.Record);
}

// The keys go where the pupil goes on, on the page that shows the marks: to the first
// question still open there, else to the other page where one is open, else to the wrong
// ones, else to new questions.
void TFormPractice::GoOnAfterMarking() {
  for (int question = 1; question <= Round().Count(); ++question)
    if (Round().Question(question).State == qsOpen && View(question).Control().Visible()) {
      View(question).Focus();
      return;
    }
  (Round().AnyOpen() ? ButtonPage : Round().AnyWrong() ? ButtonRetry : ButtonNext)->SetFocus();
}

// Where the round stands: of its questions, how many are right now; the tally counts
// every try.
void TFormPractice::ShowScore() {
  LabelScore->SetCaption(ScoreLine(Round()));
  LabelTally->SetCaption(TallyLine(Tally()));
}

// Only the wrong ones are asked again; the right ones keep their ○, and an open one
// keeps what the pupil wrote.
void TFormPractice::ButtonRetryClick(TObject*) {
  const std::vector<int> reopened = FSession.Retry();
  for (int question : reopened) {
    View(question).Clear();
    View(question).Show(Round(), question);
  }
  LabelScore->SetCaption("");
  ButtonRetry->SetEnabled(false);
  ButtonMark->SetEnabled(Round().AnyOpen());
  if (!reopened.empty()) FocusQuestion(reopened.front());
}

// Enter goes on past the questions that the control answers (the graph all six points)
// to the next one still open; after the last it marks.
void TFormPractice::AnswerReturn(TObject* Sender) {
  int last = 0;
  for (int question = 1; question <= Round().Count(); ++question)
    if (&View(question).Control() == Sender) last = question;
  GoOnFrom(last);
}

void TFormPractice::FocusQuestion(int question) {
  if (View(question).OnGraphPage) ShowPage(true);
  View(question).Focus();
}

void TFormPractice::GoOnFrom(int question) {
  for (int next = question + 1; next <= Round().Count(); ++next)
    if (Round().Question(next).State == qsOpen) {
      FocusQuestion(next);
      return;
    }
  ButtonMarkClick(nullptr);
}

void TFormPractice::SetPupil(const std::string& name) {
  FSession.SetPupil(name);
  LabelPupil->SetCaption(name.empty() ? std::string() : "なまえ：" + ShortName(name));
}

void TFormPractice::KeepRoundsIn(const TRoundKeeper& keeper) {
  FKeeper = std::make_shared<const TRoundKeeper>(keeper);
  if (FRecordQueue) return;
  // The queue's thread hands each outcome to the UI thread, which alone touches the window.
  FRecordQueue = std::make_unique<TRecordQueue>(
      [this](const TRoundKeeper::TKept& kept) { RunOnUiThread(*this, [this, kept] { RoundKept(kept); }); });
}

void TFormPractice::KeepRound(const TRoundRecord& record) {
  if (!FKeeper) return;
  ++FRoundsOut;
  FRecordQueue->Add(FKeeper, record);
}

void TFormPractice::RoundKept(const TRoundKeeper::TKept& kept) {
  // A round kept nowhere stays in the queue and is tried again.
  if (kept.InPlace || kept.Waiting) --FRoundsOut;
  if (kept.InPlace || std::exchange(FToldNotKept, true)) return;
  if (FClosing) FUntold = kept.Why;
  else TellNotKept(kept.Why);
}

void TFormPractice::TellNotKept(const std::string& why) {
  std::cerr << "vennicort02: " << why << '\n';
  Tell(*this, "せいせきを のこせません。せんせいに しらせてね。", "とじる");
}

void TFormPractice::FinishKeeping(TObject*) {
  if (!FRecordQueue || AllRoundsKept()) return;
  FClosing = true;
  const bool kept = WaitWhilePainting([this] { return AllRoundsKept(); }, KeepingBound);
  FClosing = false;
  std::string why = std::exchange(FUntold, {});
  if (!kept) {
    const std::string first = why.empty() ? std::string() : "; " + why;
    const TRecordQueue::TSpilled spilled = FRecordQueue->KeepRestWaiting();
    FRoundsOut -= spilled.Rounds;
    why = SpilledWhy(*FKeeper, KeepingBound, spilled) + first;
    FToldNotKept = true;
  }
  if (!why.empty()) TellNotKept(why);
}
