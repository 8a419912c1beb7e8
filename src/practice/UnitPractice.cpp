#include "UnitPractice.h"

#include "PracticeLayout.h"
#include "UnitVennicort03.h"

namespace {

// The control of question i, 1 to 6; null outside.
template <class T>
T* Nth(int index, const std::array<T*, kGaugeCount>& controls) {
  return index >= 1 && index <= kGaugeCount ? controls[static_cast<std::size_t>(index - 1)] : nullptr;
}

std::string CorrectionText(int shown, const std::string& unit) {
  return "こたえ " + std::to_string(shown) + unit;
}

}  // namespace

TFormPractice::TFormPractice(TComponent* AOwner, const TFormVennicort02& sheet) : TForm(AOwner) {
  LoadFromDescription(PracticeWindowProperties(), PracticeComponents(), PracticeEvents(*this));
  TakeSettings(sheet);
  for (int i = 1; i <= kGaugeCount; ++i) Gauge(i)->SetAccessibleName("温度計 " + std::to_string(i));
  RadioGroupExercise->SetItemIndex(exRead);
}

TExercise TFormPractice::Exercise() const {
  return RadioGroupExercise->ItemIndex() == exSet ? exSet : exRead;
}

TLabel* TFormPractice::Unit(int index) const {
  return Nth<TLabel>(index, {LabelUnit1, LabelUnit2, LabelUnit3, LabelUnit4, LabelUnit5, LabelUnit6});
}

TLabel* TFormPractice::Target(int index) const {
  return Nth<TLabel>(index,
                     {LabelTarget1, LabelTarget2, LabelTarget3, LabelTarget4, LabelTarget5, LabelTarget6});
}

// A new round in the chosen exercise: reading has blanks, showing has empty tubes that
// the pupil fills, with the temperature to show beneath.
void TFormPractice::RadioGroupExerciseClick(TObject* Sender) {
  const bool set = Exercise() == exSet;
  LabelTitle->SetCaption(set ? "おんどけいに あらわしましょう" : "おんどけいを よみましょう");
  for (int i = 1; i <= kGaugeCount; ++i) {
    Answer(i)->SetVisible(!set);
    Unit(i)->SetVisible(!set);
    Target(i)->SetVisible(set);
    Gauge(i)->SetInteractive(set);
  }
  ButtonNextClick(Sender);
}

TThermometer* TFormPractice::Gauge(int index) const {
  return Nth<TThermometer>(
      index, {Thermometer1, Thermometer2, Thermometer3, Thermometer4, Thermometer5, Thermometer6});
}

TEdit* TFormPractice::Answer(int index) const {
  return Nth<TEdit>(index, {EditAnswer1, EditAnswer2, EditAnswer3, EditAnswer4, EditAnswer5, EditAnswer6});
}

TLabel* TFormPractice::Mark(int index) const {
  return Nth<TLabel>(index, {LabelMark1, LabelMark2, LabelMark3, LabelMark4, LabelMark5, LabelMark6});
}

TLabel* TFormPractice::Correction(int index) const {
  return Nth<TLabel>(index, {LabelCorrection1, LabelCorrection2, LabelCorrection3, LabelCorrection4,
                             LabelCorrection5, LabelCorrection6});
}

// The gauges look as the sheet's do; the unit stands beside every blank.
void TFormPractice::TakeSettings(const TFormVennicort02& sheet) {
  const TThermometer& model = *sheet.Gauge(1);
  const auto* unit = Settings::Unit.Item(sheet.RadioGroupUnit->ItemIndex());
  FUnit = unit ? unit->Value.Text : "度";
  FRule = sheet.RandomRule();
  for (int i = 1; i <= kGaugeCount; ++i) {
    Gauge(i)->AssignLooks(model);
  }
  for (int i = 1; i <= kGaugeCount; ++i) Unit(i)->SetCaption(FUnit);
}

// Opens question i again: an empty blank, or an empty tube, and nothing marked.
void TFormPractice::AskAgain(int index) {
  FOpen[index - 1] = true;
  Answer(index)->SetText("");
  Answer(index)->SetEnabled(true);
  Mark(index)->SetCaption("");
  Correction(index)->SetCaption("");
  TThermometer& gauge = *Gauge(index);
  gauge.ClearMarker();
  if (Exercise() == exSet) {
    gauge.SetShowColumn(false);
    gauge.SetInteractive(true);
  } else {
    gauge.SetShowColumn(true);
  }
}

TMark TFormPractice::MarkQuestion(int index) const {
  const TThermometer& gauge = *Gauge(index);
  if (Exercise() == exRead) return MarkReading(Answer(index)->Text(), gauge.Value());
  if (!gauge.ShowColumn()) return mkUnanswered;
  return gauge.Value() == Asked(index) ? mkRight : mkWrong;
}

void TFormPractice::ButtonNextClick(TObject*) {
  const std::vector<long long> drawn =
      DrawTemperatureValues(UnitVennicort03::RandomClock(), FRule, kGaugeCount);
  const bool set = Exercise() == exSet;
  for (int i = 1; i <= kGaugeCount; ++i) {
    TThermometer& gauge = *Gauge(i);
    const long long value = drawn.empty() ? FRule.Minimum : drawn[i - 1];
    // What the gauge can show; a temperature to show lies on one of its lines.
    const int shown = gauge.ShownValue(static_cast<int>(value));
    FAsked[i - 1] = set ? gauge.NearestLine(shown) : shown;
    gauge.SetValue(set ? gauge.ValueMin() : shown);
    Target(i)->SetCaption(std::to_string(FAsked[i - 1]) + FUnit);
    AskAgain(i);
  }
  LabelScore->SetCaption("");
  ButtonRetry->SetEnabled(false);
  if (set) Gauge(1)->SetFocus();
  else Answer(1)->SetFocus();
}

// Marks the open questions: ○ for a right reading, × and the right one for a wrong one,
// a hint where the blank holds no number; an empty blank stays open, unmarked.
void TFormPractice::ButtonMarkClick(TObject*) {
  int asked = 0, right = 0, wrong = 0;
  for (int i = 1; i <= kGaugeCount; ++i) {
    if (!FOpen[i - 1]) continue;
    ++asked;
    TLabel& mark = *Mark(i);
    TLabel& correction = *Correction(i);
    mark.SetCaption("");
    correction.SetCaption("");
    switch (MarkQuestion(i)) {
      case mkRight:
        ++right;
        mark.SetFont(TFont{kProportionalGothic, -40, false, clRed});
        mark.SetCaption("○");
        FOpen[i - 1] = false;
        Answer(i)->SetEnabled(false);
        Gauge(i)->SetInteractive(false);
        break;
      case mkWrong:
        ++wrong;
        mark.SetFont(TFont{kProportionalGothic, -40, false, clBlue});
        mark.SetCaption("×");
        // The right height stands beside the pupil's column; a reading gets its number.
        if (Exercise() == exSet) Gauge(i)->SetMarker(Asked(i));
        else correction.SetCaption(CorrectionText(Asked(i), FUnit));
        break;
      case mkNotANumber:
        correction.SetCaption("すうじで かきましょう");
        break;
      case mkUnanswered:
        break;
    }
  }
  LabelScore->SetCaption(std::to_string(asked) + "もんちゅう " + std::to_string(right) + "もん せいかい");
  ++FTally.Rounds;
  FTally.Asked += asked;
  FTally.Right += right;
  LabelTally->SetCaption("これまで " + std::to_string(FTally.Rounds) + "かい　" +
                         std::to_string(FTally.Asked) + "もんちゅう " + std::to_string(FTally.Right) +
                         "もん せいかい");
  ButtonRetry->SetEnabled(wrong > 0);
}

// Only the wrong ones are asked again; the right ones keep their ○.
void TFormPractice::ButtonRetryClick(TObject*) {
  int first = 0;
  for (int i = 1; i <= kGaugeCount; ++i) {
    if (!FOpen[i - 1] || Mark(i)->Caption() != "×") continue;
    AskAgain(i);
    if (!first) first = i;
  }
  LabelScore->SetCaption("");
  ButtonRetry->SetEnabled(false);
  if (first && Exercise() == exSet) Gauge(first)->SetFocus();
  else if (first) Answer(first)->SetFocus();
}

// Enter goes on to the next open blank; after the last one it marks.
void TFormPractice::EditAnswerReturn(TObject* Sender) {
  int at = 0;
  for (int i = 1; i <= kGaugeCount; ++i)
    if (Answer(i) == Sender) at = i;
  for (int i = at + 1; i <= kGaugeCount; ++i)
    if (FOpen[i - 1]) {
      Answer(i)->SetFocus();
      return;
    }
  ButtonMarkClick(Sender);
}
