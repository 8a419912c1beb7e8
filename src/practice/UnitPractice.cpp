#include "UnitPractice.h"

#include <algorithm>
#include <ctime>
#include <iostream>
#include <utility>

#include "Confirm.h"
#include "MarkingRecord.h"
#include "PracticeMarks.h"
#include "PracticeLayout.h"
#include "PracticeRecord.h"
#include "Questions.h"

namespace {

// The control of question i, 1 to 6; null outside.
template <class T>
T* Nth(int index, const std::array<T*, kGaugeCount>& controls) {
  return index >= 1 && index <= kGaugeCount ? controls[static_cast<std::size_t>(index - 1)] : nullptr;
}

// The control of a day's question past the graph: the hottest hour, the change or the
// weather; null for any other.
template <class T>
T* OfDayQuestion(int index, T* hottest, T* change, T* weather) {
  return index == kDayHottestQuestion ? hottest
         : index == kDayChangeQuestion ? change
         : index == kDayWeatherQuestion ? weather
                                        : nullptr;
}

// The exercise's item in the choice.
int ExerciseItem(TExercise exercise) {
  const auto& items = Settings::Exercise.Items;
  const auto found = std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.Value.Kind == exercise; });
  return found == items.end() ? 0 : static_cast<int>(found - items.begin());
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
    : TForm(AOwner), FSettings(settings) {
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
  ChooseExercise(Settings::Exercise.Items[static_cast<std::size_t>(Settings::Exercise.Start)].Value.Kind);
}

TExercise TFormPractice::Exercise() const {
  const auto& items = Settings::Exercise.Items;
  const int index = RadioGroupExercise->ItemIndex();
  return index >= 0 && index < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(index)].Value.Kind
                                                               : exRead;
}

void TFormPractice::ChooseExercise(TExercise exercise) { RadioGroupExercise->SetItemIndex(ExerciseItem(exercise)); }

TLabel* TFormPractice::Unit(int index) const {
  return Nth<TLabel>(index, {LabelUnit1, LabelUnit2, LabelUnit3, LabelUnit4, LabelUnit5, LabelUnit6});
}

TLabel* TFormPractice::Target(int index) const {
  return Nth<TLabel>(index,
                     {LabelTarget1, LabelTarget2, LabelTarget3, LabelTarget4, LabelTarget5, LabelTarget6});
}

TLabel* TFormPractice::QuestionLabel(int index) const {
  return OfDayQuestion(index, LabelQuestionHottest, LabelQuestionChange, LabelQuestionWeather);
}

TControl* TFormPractice::AnswerControl(int index) const {
  if (FRound.Exercise() == exSet) return Gauge(index);
  if (index <= kGaugeCount) return Answer(index);
  if (index < kDayHottestQuestion) return DayGraph;
  return OfDayQuestion<TControl>(index, RadioGroupHottest, EditChange, RadioGroupWeather);
}

TLabel* TFormPractice::Hour(int index) const {
  return Nth<TLabel>(index, {LabelHour1, LabelHour2, LabelHour3, LabelHour4, LabelHour5, LabelHour6});
}

TThermometer* TFormPractice::Gauge(int index) const {
  return Nth<TThermometer>(
      index, {Thermometer1, Thermometer2, Thermometer3, Thermometer4, Thermometer5, Thermometer6});
}

TEdit* TFormPractice::Answer(int index) const {
  return Nth<TEdit>(index, {EditAnswer1, EditAnswer2, EditAnswer3, EditAnswer4, EditAnswer5, EditAnswer6});
}

TLabel* TFormPractice::Mark(int index) const {
  if (index > kGaugeCount) return OfDayQuestion(index, LabelMarkHottest, LabelMarkChange, LabelMarkWeather);
  return Nth<TLabel>(index, {LabelMark1, LabelMark2, LabelMark3, LabelMark4, LabelMark5, LabelMark6});
}

TLabel* TFormPractice::Correction(int index) const {
  if (index > kGaugeCount)
    return OfDayQuestion(index, LabelCorrectionHottest, LabelCorrectionChange, LabelCorrectionWeather);
  return Nth<TLabel>(index, {LabelCorrection1, LabelCorrection2, LabelCorrection3, LabelCorrection4,
                             LabelCorrection5, LabelCorrection6});
}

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
    // A wrong column's right height must be seen at a glance.
    Gauge(i)->SetMarkerThickness(3);
    Unit(i)->SetCaption(FSettings.UnitText(utAlone));
  }
}

// A new round in the chosen exercise: reading has blanks, showing has empty tubes that
// the pupil fills, with the temperature to show beneath.
void TFormPractice::RadioGroupExerciseClick(TObject* Sender) {
  if (FKeepingExercise) return;
  if (Exercise() != FRound.Exercise() && AnswersNotMarked() &&
      !Confirm(*this, "かいた こたえが きえます。れんしゅうを かえますか。", "かえる", "やめる")) {
    FKeepingExercise = true;
    RadioGroupExercise->SetItemIndex(ExerciseItem(FRound.Exercise()));
    FKeepingExercise = false;
    return;
  }
  const bool set = Exercise() == exSet;
  LabelTitle->SetCaption(set ? "おんどけいに あらわしましょう" : "おんどけいを よみましょう");
  for (int i = 1; i <= kGaugeCount; ++i) {
    Answer(i)->SetVisible(!set);
    Unit(i)->SetVisible(!set);
    Target(i)->SetVisible(set);
  }
  ShowDayControls(Exercise() == exDay);
  ButtonNextClick(Sender);
}

void TFormPractice::ClearAnswer(int index) {
  if (index > kGaugeCount) {
    if (index < kDayHottestQuestion) DayGraph->SetPoint(index - kDayFirstPoint, std::nullopt);
    if (index == kDayHottestQuestion) RadioGroupHottest->SetItemIndex(-1);
    if (index == kDayChangeQuestion) EditChange->SetText("");
    if (index == kDayWeatherQuestion) RadioGroupWeather->SetItemIndex(-1);
    return;
  }
  Answer(index)->SetText("");
  TThermometer& gauge = *Gauge(index);
  gauge.ClearMarker();
  gauge.SetShowColumn(FRound.Exercise() != exSet);
}

void TFormPractice::ShowQuestion(int index) {
  if (index > kGaugeCount) {
    ShowDayQuestion(index);
    return;
  }
  const TQuestion& question = FRound.Question(index);
  const bool open = question.State == qsOpen;
  const bool set = FRound.Exercise() == exSet;
  const std::string right = FSettings.UnitText(utCorrection, question.Asked);
  ShowVerdict(*Mark(index), FRound, index, right);
  std::string correction = HintFor(FRound, index);
  if (!set && question.State == qsWrong) correction = right;
  Correction(index)->SetCaption(correction);
  // The right height stands beside a wrong column.
  if (set && question.State == qsWrong) Gauge(index)->SetMarker(question.Asked);
  Answer(index)->SetEnabled(open);
  Gauge(index)->SetInteractive(set && open);
  Gauge(index)->SetAccessibleDescription(set ? FSettings.UnitText(utReading, question.Asked) + "に しましょう"
                                             : std::string());
}

bool TFormPractice::AnswersNotMarked() const {
  for (int i = 1; i <= FRound.Count(); ++i) {
    const TResponse response = Response(i);
    if (FRound.Question(i).State == qsOpen && (!response.Text.empty() || response.Set)) return true;
  }
  return false;
}

TResponse TFormPractice::Response(int index) const {
  if (index > kGaugeCount) {
    const auto chosen = [](const TRadioGroup& group, int first) {
      return group.ItemIndex() < 0 ? std::nullopt : std::optional<int>(first + group.ItemIndex());
    };
    if (index < kDayHottestQuestion) return {std::string(), DayGraph->Points()[static_cast<std::size_t>(index - kDayFirstPoint)]};
    if (index == kDayHottestQuestion) return {std::string(), chosen(*RadioGroupHottest, kFirstHour)};
    if (index == kDayChangeQuestion) return {EditChange->Text(), std::nullopt};
    return {std::string(), chosen(*RadioGroupWeather, 0)};
  }
  const TThermometer& gauge = *Gauge(index);
  if (FRound.Exercise() != exSet) return {Answer(index)->Text(), std::nullopt};
  return {std::string(), gauge.ShowColumn() ? std::optional<int>(gauge.Value()) : std::nullopt};
}

void TFormPractice::ButtonNextClick(TObject*) {
  if (FNextSettings) {
    FSettings = *std::exchange(FNextSettings, std::nullopt);
    TakeSettings();
  }
  const TExercise exercise = Exercise();
  if (exercise == exDay) {
    if (!NewDay()) {
      ShowNotice("いまの せっていでは 1日の 気温の もんだいが つくれません。せんせいに しらせてね。");
      ChooseExercise(exRead);
      return;
    }
  } else {
    FRound = TRound(exercise, DrawQuestions(RandomClock(), FSettings.Rule, FSettings.Scale()));
  }
  for (int i = 1; i <= FRound.Count(); ++i) {
    if (i <= kGaugeCount) {
      TThermometer& gauge = *Gauge(i);
      gauge.SetValue(exercise == exSet ? gauge.ValueMin() : FRound.Asked(i));
      Target(i)->SetCaption(FSettings.UnitText(utReading, FRound.Asked(i)));
    }
    ClearAnswer(i);
    ShowQuestion(i);
  }
  LabelScore->SetCaption("");
  ButtonMark->SetEnabled(true);
  ButtonRetry->SetEnabled(false);
  if (exercise == exSet) Gauge(1)->SetFocus();
  else Answer(1)->SetFocus();
}

// Marks the open questions: ○ for a right answer, × and the right one for a wrong one; a
// blank without a number or an empty one, or an untouched tube, stays open with a hint.
void TFormPractice::ButtonMarkClick(TObject*) {
  std::vector<TResponse> responses;
  for (int i = 1; i <= FRound.Count(); ++i) responses.push_back(Response(i));
  const TRound before = FRound;
  const TMarking marking = FRound.Mark(responses);
  FTally.Add(marking);
  if (marking.Counted > 0) KeepRound(before);
  for (int i = 1; i <= FRound.Count(); ++i) ShowQuestion(i);
  if (FRound.AllRight()) LabelScore->SetCaption("ぜんぶ せいかい！");
  else if (marking.Counted > 0)
    LabelScore->SetCaption(std::to_string(marking.Counted) + "もんちゅう " + std::to_string(marking.Right) +
                           "もん せいかい");
  LabelTally->SetCaption("これまで " + std::to_string(FTally.Rounds) + "かい　" +
                         std::to_string(FTally.Asked) + "もんちゅう " + std::to_string(FTally.Right) +
                         "もん せいかい");
  ButtonRetry->SetEnabled(FRound.AnyWrong());
  ButtonMark->SetEnabled(FRound.AnyOpen());
  if (FRound.AllRight()) ButtonNext->SetFocus();
}

// Only the wrong ones are asked again; the right ones keep their ○, and an open one
// keeps what the pupil wrote.
void TFormPractice::ButtonRetryClick(TObject*) {
  const std::vector<int> reopened = FRound.ReopenWrong();
  for (int index : reopened) {
    ClearAnswer(index);
    ShowQuestion(index);
  }
  LabelScore->SetCaption("");
  ButtonRetry->SetEnabled(false);
  ButtonMark->SetEnabled(FRound.AnyOpen());
  if (!reopened.empty()) FocusQuestion(reopened.front());
}

// Enter goes on to the next open question (in a day's exercise on to the graph and the
// questions); after the last one it marks.
void TFormPractice::EditAnswerReturn(TObject* Sender) {
  int at = 0;
  for (int i = 1; i <= kGaugeCount; ++i)
    if (Answer(i) == Sender) at = i;
  GoOnFrom(at);
}

void TFormPractice::SetPupil(const std::string& name) {
  FPupil = name;
  LabelPupil->SetCaption(name.empty() ? std::string() : "なまえ：" + ShortName(name));
}

void TFormPractice::KeepRound(const TRound& before) {
  if (!FStore) return;
  const TRoundRecord record{FPupil,
                            LocalTimeStamp(std::time(nullptr)),
                            MachineName(),
                            FRound.Exercise(),
                            FSettings.Summary,
                            RecordedScale(FSettings),
                            MarkedAnswers(before, FRound)};
  const std::string failure = FStore->Record(record);
  if (failure.empty() || std::exchange(FToldNotKept, true)) return;
  std::cerr << "vennicort02: " << failure << '\n';
  ShowNotice("せいせきを のこせません。せんせいに しらせてね。");
}
