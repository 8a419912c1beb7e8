#include "PracticeLayout.h"

#include "FormDescription.h"
#include "UnitPractice.h"

namespace {

#define COMPONENT(Type, Name) &MakeMember<TFormPractice, Type, &TFormPractice::Name>, #Name

TFont Font(int height) {
  TFont font;
  font.Height = height;
  return font;
}

// Question i (0 to 5) stands in the column that begins here.
int Column(int i) { return 56 + 168 * i; }

TStoredProperties Gauge(int i) {
  return At(Column(i), 84, 150, 540, {{"BarWidth", 5}, {"FontSizeDegree", 16}, {"TabOrder", 20 + i}});
}
TStoredProperties Mark(int i) {
  return At(Column(i) + 55, 36, 48, 44, {{"Caption", std::string()}, {"Font", Font(-40)}});
}
TStoredProperties Answer(int i) {
  return At(Column(i) + 16, 632, 96, 34, {{"Font", Font(-24)}, {"TabOrder", i}});
}
TStoredProperties Unit(int i) {
  return At(Column(i) + 116, 638, 30, 24, {{"Caption", std::string("度")}, {"Font", Font(-22)}});
}
TStoredProperties Correction(int i) {
  return At(Column(i), 672, 150, 18, {{"Caption", std::string()}, {"Font", Font(-16)}});
}
TStoredProperties Target(int i) {
  return At(Column(i) + 30, 634, 100, 30, {{"Caption", std::string()}, {"Font", Font(-26)}});
}
TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, 700, width, 34, {{"Caption", caption}, {"Font", Font(-16)}, {"TabOrder", tabOrder}});
}

}  // namespace

const TStoredProperties& PracticeWindowProperties() {
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", 1091},
      {"Height", 852},
      {"Caption", std::string("れんしゅう")},
      {"Color", static_cast<int>(clWhite)},
      {"Font", Font(-12)},
  };
  return properties;
}

const std::vector<TComponentDescription>& PracticeComponents() {
  static const std::vector<TComponentDescription> components{
      {COMPONENT(TLabel, LabelTitle), "",
       At(56, 6, 400, 26, {{"Caption", std::string("おんどけいを よみましょう")}, {"Font", Font(-24)}})},
      {COMPONENT(TThermometer, Thermometer1), "", Gauge(0)},
      {COMPONENT(TThermometer, Thermometer2), "", Gauge(1)},
      {COMPONENT(TThermometer, Thermometer3), "", Gauge(2)},
      {COMPONENT(TThermometer, Thermometer4), "", Gauge(3)},
      {COMPONENT(TThermometer, Thermometer5), "", Gauge(4)},
      {COMPONENT(TThermometer, Thermometer6), "", Gauge(5)},
      {COMPONENT(TLabel, LabelMark1), "", Mark(0)},
      {COMPONENT(TLabel, LabelMark2), "", Mark(1)},
      {COMPONENT(TLabel, LabelMark3), "", Mark(2)},
      {COMPONENT(TLabel, LabelMark4), "", Mark(3)},
      {COMPONENT(TLabel, LabelMark5), "", Mark(4)},
      {COMPONENT(TLabel, LabelMark6), "", Mark(5)},
      {COMPONENT(TEdit, EditAnswer1), "", Answer(0)},
      {COMPONENT(TEdit, EditAnswer2), "", Answer(1)},
      {COMPONENT(TEdit, EditAnswer3), "", Answer(2)},
      {COMPONENT(TEdit, EditAnswer4), "", Answer(3)},
      {COMPONENT(TEdit, EditAnswer5), "", Answer(4)},
      {COMPONENT(TEdit, EditAnswer6), "", Answer(5)},
      {COMPONENT(TLabel, LabelUnit1), "", Unit(0)},
      {COMPONENT(TLabel, LabelUnit2), "", Unit(1)},
      {COMPONENT(TLabel, LabelUnit3), "", Unit(2)},
      {COMPONENT(TLabel, LabelUnit4), "", Unit(3)},
      {COMPONENT(TLabel, LabelUnit5), "", Unit(4)},
      {COMPONENT(TLabel, LabelUnit6), "", Unit(5)},
      {COMPONENT(TLabel, LabelCorrection1), "", Correction(0)},
      {COMPONENT(TLabel, LabelCorrection2), "", Correction(1)},
      {COMPONENT(TLabel, LabelCorrection3), "", Correction(2)},
      {COMPONENT(TLabel, LabelCorrection4), "", Correction(3)},
      {COMPONENT(TLabel, LabelCorrection5), "", Correction(4)},
      {COMPONENT(TLabel, LabelCorrection6), "", Correction(5)},
      {COMPONENT(TLabel, LabelTarget1), "", Target(0)},
      {COMPONENT(TLabel, LabelTarget2), "", Target(1)},
      {COMPONENT(TLabel, LabelTarget3), "", Target(2)},
      {COMPONENT(TLabel, LabelTarget4), "", Target(3)},
      {COMPONENT(TLabel, LabelTarget5), "", Target(4)},
      {COMPONENT(TLabel, LabelTarget6), "", Target(5)},
      {COMPONENT(TRadioGroup, RadioGroupExercise), "",
       At(708, 740, 220, 78,
          {{"Caption", std::string("れんしゅう(&E)")},
           {"Font", Font(-16)},
           {"TabOrder", 9},
           {"Items", std::vector<std::string>{"よみとる", "あらわす"}}})},
      {COMPONENT(TButton, ButtonMark), "", Button(56, 150, "こたえあわせ(&M)", 6)},
      {COMPONENT(TButton, ButtonRetry), "", Button(218, 290, "まちがえたもんだいを もういちど(&W)", 7)},
      {COMPONENT(TButton, ButtonNext), "", Button(520, 170, "つぎのもんだい(&N)", 8)},
      {COMPONENT(TLabel, LabelScore), "",
       At(708, 706, 330, 22, {{"Caption", std::string()}, {"Font", Font(-20)}})},
      {COMPONENT(TLabel, LabelTally), "",
       At(56, 748, 600, 18, {{"Caption", std::string()}, {"Font", Font(-16)}})},
  };
  return components;
}

std::vector<TEventBinding> PracticeEvents(TFormPractice& form) {
  const auto bind = [&form](void (TFormPractice::*handler)(TObject*)) {
    return TNotifyEvent([&form, handler](TObject* sender) { (form.*handler)(sender); });
  };
  using F = TFormPractice;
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
