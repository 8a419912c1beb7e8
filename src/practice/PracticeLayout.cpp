#include "PracticeLayout.h"

#include "FormDescription.h"
#include "ThermometerDescription.h"
#include "UnitPractice.h"

namespace {

// Question i (0 to 5) stands in the column that begins here.
int Column(int i) { return 56 + 168 * i; }

TStoredProperties Gauge(int i) { return SheetGauge(Column(i), 84, 540, {{"TabOrder", 20 + i}}); }
TStoredProperties Mark(int i) {
  return At(Column(i) + 55, 36, 48, 44, {{"Caption", std::string()}, {"Font", MakeFont(-40)}});
}
TStoredProperties Answer(int i) {
  return At(Column(i) + 16, 630, 96, 40, {{"Font", MakeFont(-24)}, {"TabOrder", i}});
}
TStoredProperties Unit(int i) {
  return At(Column(i) + 116, 638, 30, 24,
            {{"Caption", TSheetSettings{}.UnitText(utAlone)}, {"Font", MakeFont(-22)}});
}
TStoredProperties Correction(int i) {
  return At(Column(i), 674, TThermometer::kWidth, 18, {{"Caption", std::string()}, {"Font", MakeFont(-16)}});
}
TStoredProperties Target(int i) {
  return At(Column(i) + 30, 634, 100, 30, {{"Caption", std::string()}, {"Font", MakeFont(-26)}});
}
std::vector<std::string> PractisedCaptions() {
  std::vector<std::string> captions;
  for (const auto* item : PractisedExercises()) captions.push_back(item->Caption);
  return captions;
}

TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, 698, width, 40, {{"Caption", caption}, {"Font", MakeFont(-16)}, {"TabOrder", tabOrder}});
}

}  // namespace

const std::vector<const TChoiceItem<TExerciseChoice>*>& PractisedExercises() {
  static const std::vector<const TChoiceItem<TExerciseChoice>*> exercises = [] {
    std::vector<const TChoiceItem<TExerciseChoice>*> offered;
    for (const auto& item : Settings::Exercise.Items)
      if (item.Value.Practised) offered.push_back(&item);
    return offered;
  }();
  return exercises;
}

const TStoredProperties& PracticeWindowProperties() {
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", kPracticeContentWidth + TForm::kFrameWidth},
      {"Height", kPracticeContentHeight + TForm::kFrameHeight},
      {"Caption", std::string("れんしゅう")},
      {"Color", static_cast<int>(clWhite)},
      {"Font", MakeFont(-12)},
  };
  return properties;
}

const std::vector<TComponentDescription>& PracticeComponents() {
  using F = TFormPractice;
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, LabelTitle), "",
       At(56, 6, 400, 26, {{"Caption", std::string("おんどけいを よみましょう")}, {"Font", MakeFont(-24)}})},
      {FORM_MEMBER(F, LabelPupil), "",
       At(560, 10, 480, 20, {{"Caption", std::string()}, {"Font", MakeFont(-18)}})},
      {FORM_MEMBER(F, Thermometer1), "", Gauge(0)},
      {FORM_MEMBER(F, Thermometer2), "", Gauge(1)},
      {FORM_MEMBER(F, Thermometer3), "", Gauge(2)},
      {FORM_MEMBER(F, Thermometer4), "", Gauge(3)},
      {FORM_MEMBER(F, Thermometer5), "", Gauge(4)},
      {FORM_MEMBER(F, Thermometer6), "", Gauge(5)},
      {FORM_MEMBER(F, LabelMark1), "", Mark(0)},
      {FORM_MEMBER(F, LabelMark2), "", Mark(1)},
      {FORM_MEMBER(F, LabelMark3), "", Mark(2)},
      {FORM_MEMBER(F, LabelMark4), "", Mark(3)},
      {FORM_MEMBER(F, LabelMark5), "", Mark(4)},
      {FORM_MEMBER(F, LabelMark6), "", Mark(5)},
      {FORM_MEMBER(F, EditAnswer1), "", Answer(0)},
      {FORM_MEMBER(F, EditAnswer2), "", Answer(1)},
      {FORM_MEMBER(F, EditAnswer3), "", Answer(2)},
      {FORM_MEMBER(F, EditAnswer4), "", Answer(3)},
      {FORM_MEMBER(F, EditAnswer5), "", Answer(4)},
      {FORM_MEMBER(F, EditAnswer6), "", Answer(5)},
      {FORM_MEMBER(F, LabelUnit1), "", Unit(0)},
      {FORM_MEMBER(F, LabelUnit2), "", Unit(1)},
      {FORM_MEMBER(F, LabelUnit3), "", Unit(2)},
      {FORM_MEMBER(F, LabelUnit4), "", Unit(3)},
      {FORM_MEMBER(F, LabelUnit5), "", Unit(4)},
      {FORM_MEMBER(F, LabelUnit6), "", Unit(5)},
      {FORM_MEMBER(F, LabelCorrection1), "", Correction(0)},
      {FORM_MEMBER(F, LabelCorrection2), "", Correction(1)},
      {FORM_MEMBER(F, LabelCorrection3), "", Correction(2)},
      {FORM_MEMBER(F, LabelCorrection4), "", Correction(3)},
      {FORM_MEMBER(F, LabelCorrection5), "", Correction(4)},
      {FORM_MEMBER(F, LabelCorrection6), "", Correction(5)},
      {FORM_MEMBER(F, LabelTarget1), "", Target(0)},
      {FORM_MEMBER(F, LabelTarget2), "", Target(1)},
      {FORM_MEMBER(F, LabelTarget3), "", Target(2)},
      {FORM_MEMBER(F, LabelTarget4), "", Target(3)},
      {FORM_MEMBER(F, LabelTarget5), "", Target(4)},
      {FORM_MEMBER(F, LabelTarget6), "", Target(5)},
      {FORM_MEMBER(F, RadioGroupExercise), "",
       At(858, 698, 180, 78,
          {{"Caption", std::string("れんしゅう(&E)")},
           {"Font", MakeFont(-16)},
           {"TabOrder", 9},
           {"Items", PractisedCaptions()}})},
      {FORM_MEMBER(F, ButtonMark), "", Button(56, 150, "こたえあわせ(&M)", 6)},
      {FORM_MEMBER(F, ButtonRetry), "", Button(218, 290, "まちがえたもんだいを もういちど(&W)", 7)},
      {FORM_MEMBER(F, ButtonNext), "", Button(520, 170, "つぎのもんだい(&N)", 8)},
      {FORM_MEMBER(F, LabelScore), "",
       At(56, 744, 330, 22, {{"Caption", std::string()}, {"Font", MakeFont(-20)}})},
      {FORM_MEMBER(F, LabelTally), "",
       At(396, 748, 450, 18, {{"Caption", std::string()}, {"Font", MakeFont(-16)}})},
  };
  return components;
}

std::vector<TEventBinding> PracticeEvents(TFormPractice& form) {
  using F = TFormPractice;
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  std::vector<TEventBinding> events{
      {"ButtonMark", "OnClick", bind(&F::ButtonMarkClick)},
      {"ButtonRetry", "OnClick", bind(&F::ButtonRetryClick)},
      {"ButtonNext", "OnClick", bind(&F::ButtonNextClick)},
      {"RadioGroupExercise", "OnClick", bind(&F::RadioGroupExerciseClick)},
  };
  // Enter on a gauge that is being set marks, as Enter after the last blank does.
  for (const char* gauge :
       {"Thermometer1", "Thermometer2", "Thermometer3", "Thermometer4", "Thermometer5", "Thermometer6"})
    events.push_back({gauge, "OnReturn", bind(&F::ButtonMarkClick)});
  for (const char* answer :
       {"EditAnswer1", "EditAnswer2", "EditAnswer3", "EditAnswer4", "EditAnswer5", "EditAnswer6"})
    events.push_back({answer, "OnReturn", bind(&F::EditAnswerReturn)});
  return events;
}
