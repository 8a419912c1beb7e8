/*
 * Describes the practice window as data: its own properties, a table of components with positions
 * and texts, and a list of handlers joined to component names. The window's constructor passes all
 * three to LoadFromDescription, and later code refills captions and shows or hides controls for
 * the exercise chosen. Small helpers turn a column number or a top edge into stored properties, so
 * the six gauges and the day's questions line up. Positions are in content pixels, before the
 * window scales them to the screen. The first two tables are built once and shared by later
 * windows, while the handlers are bound afresh to the form given.
 */
#include "PracticeLayout.h"

#include "DayTemperatures.h"
#include "FormDescription.h"
#include "PracticeLooks.h"
#include "ThermometerDescription.h"
#include "UnitPractice.h"

namespace {

// Question i (0 to 5) stands in the column that begins here.
constexpr int kColumnPitch = 168;
// The columns begin at 56, 224, 392, 560, 728 and 896. The last correction runs from 888 to 1048,
// inside the content width of 1083, so a wider pitch soon pushes column 5 out.
int Column(int i) { return 56 + kColumnPitch * i; }
// A question's hint or right answer reads at 14 pixels on a netbook, where the content is
// shown at two thirds of its size.
constexpr int kHintFont = -22;

// Tab orders 20 to 25 come after the blanks (0 to 5), the day's controls (6 to 9) and the bottom
// bar (10 to 14), so Tab reaches the gauges last.
TStoredProperties Gauge(int i) { return SheetGauge(Column(i), 84, kPracticeGaugeHeight, {{"TabOrder", 20 + i}}); }
// Ends at 36 + 44 = 80, just above the gauge's top at 84. It starts 55 to the right to leave room
// for the hour, which takes up the first 52 pixels of the column.
TStoredProperties Mark(int i) {
  return At(Column(i) + 55, 36, 48, 44, {{"Caption", std::string()}, {"Font", MakeFont(-40)}});
}
// Wide enough for the longest way a child writes a reading: 「マイナス15」, 「れい下15」.
TStoredProperties Answer(int i) {
  // Column 0's blank spans 48 to 178, its unit 182 to 212, and the next blank starts at 216. A
  // wider blank would run under its own unit.
  return At(Column(i) - 8, 628, 130, 44, {{"Font", MakeFont(-24)}, {"TabOrder", i}});
}
// Hidden at first, because the hours belong to the day's exercise; the reading and setting
// exercises leave the same strip empty.
TStoredProperties Hour(int i) {
  return At(Column(i), 44, 52, 30,
            {{"Caption", HourName(i)}, {"Font", MakeFont(-22)}, {"Visible", 0}});
}
// The day's questions stand beside its graph, each with its answer below it and its mark
// at the right.
constexpr int kQuestionLeft = 480, kDayMarkLeft = 1010;
// Font heights are negative, so larger type has the lower number: -20 and -22 are both below -18
// and get a 28-pixel line. The 590-pixel width passes through the marks' column, so a text must
// end above a mark or begin below it. The first question, for one, ends at 44 + 28 = 72, where its
// mark starts.
TStoredProperties DayText(int top, int fontHeight) {
  return At(kQuestionLeft, top, 590, fontHeight < -18 ? 28 : 22,
            {{"Caption", std::string()}, {"Font", MakeFont(fontHeight)}, {"Visible", 0}});
}
// Starts at 1010, clear of the widest choice, which ends at 480 + 520 = 1000.
TStoredProperties DayMark(int top) {
  return At(kDayMarkLeft, top, 48, 44, {{"Caption", std::string()}, {"Font", MakeFont(-40)}, {"Visible", 0}});
}
// A choice's circle, about 15 pixels across on a netbook.
constexpr int kChoiceCircle = 22;
// As many columns as items puts the choices in one row: six hours in 520 pixels leave about 86 for
// a circle and its caption. A longer caption or another item needs a wider group, which then comes
// close to the mark.
TStoredProperties DayChoice(int top, int width, const std::vector<std::string>& items, int tabOrder) {
  return At(kQuestionLeft, top, width, 52,
            {{"Caption", std::string()},
             {"Font", MakeFont(-20)},
             {"Columns", static_cast<int>(items.size())},
             {"Items", items},
             {"IndicatorSize", kChoiceCircle},
             {"TabOrder", tabOrder},
             {"Visible", 0}});
}
// Item i is the hour of gauge i + 1, the same HourName(i) that stands over that gauge, so the
// choice and the table read alike.
std::vector<std::string> HourCaptions() {
  std::vector<std::string> hours;
  for (int i = 0; i < kGaugeCount; ++i) hours.push_back(HourName(i));
  return hours;
}
// The cast relies on the weathers being numbered from 0 without gaps up to kWeatherCount, and an
// item's place in the group is its weather's number.
std::vector<std::string> WeatherCaptions() {
  std::vector<std::string> names;
  for (int weather = 0; weather < kWeatherCount; ++weather) names.push_back(WeatherName(static_cast<TWeather>(weather)));
  return names;
}
// The default settings supply a first caption; TakeSettings replaces it with the sheet's own unit
// when the window is built and again when a round takes new settings.
TStoredProperties Unit(int i) {
  return At(Column(i) + 126, 638, 30, 24,
            {{"Caption", TSheetSettings{}.UnitText(utAlone)}, {"Font", MakeFont(-22)}});
}
// Under its blank, on two lines where one would run into the next column's.
TStoredProperties Correction(int i) {
  // Eight pixels short of the pitch, so column 0's text ends at 208 and the next begins at 216. It
  // ends at 720, above the buttons at 727; a third line would not fit.
  return At(Column(i) - 8, 676, kColumnPitch - 8, 44,
            {{"Caption", std::string()}, {"Font", MakeFont(kHintFont)}, {"WordWrap", 1}});
}
// Shares the blank's place: ShowExercise shows the target when the pupil sets the gauge, and the
// blank and unit otherwise, so the two are not seen together.
TStoredProperties Target(int i) {
  return At(Column(i) + 30, 634, 100, 30, {{"Caption", std::string()}, {"Font", MakeFont(-26)}});
}
// Follows the catalogue's order, so item k of the group is item k of Settings::Exercise.
std::vector<std::string> ExerciseCaptions() {
  std::vector<std::string> captions;
  for (const auto& item : Settings::Exercise.Items) captions.push_back(item.Caption);
  return captions;
}

// The bottom bar: the buttons in a row, and under them the exercise's choice in a row of
// its own beside the score, every one tall enough for a child's finger on a netbook.
constexpr int kButtonTop = 727, kChoiceTop = 780;
// The row ends at 727 + 46 = 773, seven pixels above the exercise's choice at 780. Widths are set
// by hand: a button of 150 at 56 ends at 206 and the next starts at 218, so a longer caption means
// moving those to its right.
TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, kButtonTop, width, 46, {{"Caption", caption}, {"Font", MakeFont(-16)}, {"TabOrder", tabOrder}});
}

}  // namespace

// Adds the frame to the content's size, since Width and Height are those of the whole window;
// without it the content would lose its right and bottom edges.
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

// Built at the first call and kept for the program's life, so nothing in it may depend on one
// window's settings. Texts that do are left empty or given a default here and set by the form.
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
      {FORM_MEMBER(F, LabelHour1), "", Hour(0)},
      {FORM_MEMBER(F, LabelHour2), "", Hour(1)},
      {FORM_MEMBER(F, LabelHour3), "", Hour(2)},
      {FORM_MEMBER(F, LabelHour4), "", Hour(3)},
      {FORM_MEMBER(F, LabelHour5), "", Hour(4)},
      {FORM_MEMBER(F, LabelHour6), "", Hour(5)},
      {FORM_MEMBER(F, DayGraph), "", At(10, 36, kPracticeGraphWidth, kPracticeGraphHeight, {{"TabOrder", 6}, {"Visible", 0}})},
      {FORM_MEMBER(F, LabelGraphHint), "", DayText(566, kHintFont)},
      {FORM_MEMBER(F, LabelQuestionHottest), "", DayText(44, -20)},
      {FORM_MEMBER(F, RadioGroupHottest), "", DayChoice(76, 520, HourCaptions(), 7)},
      {FORM_MEMBER(F, LabelMarkHottest), "", DayMark(72)},
      {FORM_MEMBER(F, LabelCorrectionHottest), "", DayText(132, kHintFont)},
      {FORM_MEMBER(F, LabelQuestionChange), "", DayText(200, -20)},
      {FORM_MEMBER(F, EditChange), "",
       At(kQuestionLeft, 230, 96, 44, {{"Font", MakeFont(-24)}, {"TabOrder", 8}, {"Visible", 0}})},
      {FORM_MEMBER(F, LabelChangeUnit), "",
       At(kQuestionLeft + 100, 240, 30, 24, {{"Caption", std::string("度")}, {"Font", MakeFont(-22)}, {"Visible", 0}})},
      {FORM_MEMBER(F, LabelMarkChange), "", DayMark(230)},
      {FORM_MEMBER(F, LabelCorrectionChange), "", DayText(278, kHintFont)},
      {FORM_MEMBER(F, LabelQuestionWeather), "", DayText(356, -20)},
      {FORM_MEMBER(F, RadioGroupWeather), "", DayChoice(388, 360, WeatherCaptions(), 9)},
      {FORM_MEMBER(F, LabelMarkWeather), "", DayMark(384)},
      {FORM_MEMBER(F, LabelCorrectionWeather), "", DayText(444, kHintFont)},
      {FORM_MEMBER(F, RadioGroupExercise), "",
       At(56, kChoiceTop, 600, 70,
          {{"Caption", std::string("れんしゅう(&E)")},
           {"Font", MakeFont(-20)},
           {"Columns", 3},
           {"TabOrder", 14},
           {"Items", ExerciseCaptions()},
           {"IndicatorSize", kChoiceCircle}})},
      {FORM_MEMBER(F, ButtonMark), "", Button(56, 150, "こたえあわせ(&M)", 10)},
      {FORM_MEMBER(F, ButtonRetry), "", Button(218, 290, "まちがえたもんだいを もういちど(&W)", 11)},
      {FORM_MEMBER(F, ButtonNext), "", Button(520, 170, "つぎのもんだい(&N)", 12)},
      {FORM_MEMBER(F, ButtonPage), "", Button(700, 150, "グラフへ(&G)", 13)},
      {FORM_MEMBER(F, LabelScore), "",
       At(670, kChoiceTop + 10, 400, 26, {{"Caption", std::string()}, {"Font", MakeFont(-22)}})},
      {FORM_MEMBER(F, LabelTally), "",
       At(670, kChoiceTop + 46, 400, 20, {{"Caption", std::string()}, {"Font", MakeFont(-17)}})},
  };
  return components;
}

// Returned by value, not kept in a static, because the handlers hold this form and would point at
// a closed window if reused for the next one.
std::vector<TEventBinding> PracticeEvents(TFormPractice& form) {
  using F = TFormPractice;
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  // The names must match the members in PracticeComponents. The exercise's OnClick also runs when
  // code changes the item, which is how ChooseExercise starts a round.
  std::vector<TEventBinding> events{
      {"ButtonMark", "OnClick", bind(&F::ButtonMarkClick)},
      {"ButtonRetry", "OnClick", bind(&F::ButtonRetryClick)},
      {"ButtonNext", "OnClick", bind(&F::ButtonNextClick)},
      {"RadioGroupExercise", "OnClick", bind(&F::RadioGroupExerciseClick)},
      {"ButtonPage", "OnClick", bind(&F::ButtonPageClick)},
      {"DayGraph", "OnReturn", bind(&F::AnswerReturn)},
      {"RadioGroupHottest", "OnReturn", bind(&F::AnswerReturn)},
      {"EditChange", "OnReturn", bind(&F::AnswerReturn)},
      {"RadioGroupWeather", "OnReturn", bind(&F::AnswerReturn)},
  };
  // Enter on a gauge that is being set marks, as Enter after the last blank does.
  for (const char* gauge :
       {"Thermometer1", "Thermometer2", "Thermometer3", "Thermometer4", "Thermometer5", "Thermometer6"})
    events.push_back({gauge, "OnReturn", bind(&F::ButtonMarkClick)});
  // Enter in EditAnswer3 goes to question 4 if that is open, else to the next open one, and marks
  // when none is left.
  for (const char* answer :
       {"EditAnswer1", "EditAnswer2", "EditAnswer3", "EditAnswer4", "EditAnswer5", "EditAnswer6"})
    events.push_back({answer, "OnReturn", bind(&F::AnswerReturn)});
  return events;
}
