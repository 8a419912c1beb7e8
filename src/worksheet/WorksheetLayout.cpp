/*
 * Describes the worksheet window as data: its own properties, its components and the handlers of
 * their events. The window's constructor hands all three to LoadFromDescription. Each component
 * entry ties a form member to the name of its parent and a property list, and an empty parent name
 * stands for the window itself. Small helpers build the property lists, so that components of a
 * kind share their size and font. Values given here are the first ones; FormCreate afterwards sets
 * the options from StartingValues.
 */
#include "WorksheetLayout.h"

#include "FormDescription.h"
#include "SettingsCatalogue.h"
#include "ThermometerDescription.h"
#include "UnitVennicort03.h"

namespace {

const std::string kIdeographicSpace = "\u3000";
// Uses the text of a default TUnit, as the heading Label00 below does, so the two agree before a
// unit is chosen.
const std::string kAnswerBlank = UnitText(utBlank, TUnit{}.Text);
// The wide spaces leave a gap in the label for its number field. The label spans 8 to 104 and the
// field from Spin spans 40 to 89, so the words before the gap and the degree sign after it stay
// readable. Changing the number of spaces means checking the field's position too.
const std::string kRangeBlank = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000 度";

// Each blank starts 4 to the right of its gauge and the pairs are 168 apart: gauge 1 is at 56 with
// its blank at 60, gauge 2 at 224 with its blank at 228. A width of 140 ends the first blank at
// 200, clear of the second.
TStoredProperties Answer(int left) {
  return At(left, 686, 140, 27, {{"Caption", kAnswerBlank}, {"Font", MakeFont(-27, kFixedGothic, true)}});
}

TStoredProperties Gauge(int left, int tabOrder) {
  return SheetGauge(left, 40, TThermometer::kSheetHeight, {{"TabOrder", tabOrder}});
}

// The buttons stand edge to edge in PanelButtons, so each left is the previous left plus its
// width: 1 + 89 = 90, 90 + 65 = 155, 155 + 75 = 230. The last ends at 305, inside the panel's 307.
// Widening one means moving those to its right.
TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, 1, width, 25, {{"Caption", caption}, {"TabOrder", tabOrder}});
}

// All four number fields take their limits from the thermometer, so neither the scale nor the
// random range can be given a wider limit here alone. The increment differs: the ends of the scale
// move by 10, those of the random range by 1.
TStoredProperties Spin(int top, int increment, int value, int tabOrder) {
  return At(40, top, 49, 21,
            {{"Increment", increment},
             {"MinValue", TThermometer::kLowestValue},
             {"MaxValue", TThermometer::kHighestValue},
             {"TabOrder", tabOrder},
             {"Value", value}});
}

// Serves both plain group boxes and radio groups. Items is left out of the list when none are
// given, so a plain group box is not handed a property meant for radio groups.
TStoredProperties Group(int left, int top, int width, int height, const std::string& caption, int tabOrder,
                        std::vector<std::string> items = {}) {
  TStoredProperties rest{{"Caption", caption}, {"TabOrder", tabOrder}};
  if (!items.empty()) rest.emplace_back("Items", std::move(items));
  return At(left, top, width, height, rest);
}

}  // namespace

// The list is built on the first call and kept for the rest of the program, so the returned
// reference stays valid and later calls share it.
const TStoredProperties& WorksheetWindowProperties() {
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", kWindowWidth},
      {"Height", kWindowHeight},
      {"Caption", std::string("Vennicort02")},
      {"Color", static_cast<int>(clBtnFace)},
      {"Font", MakeFont(-12, kProportionalGothic)},
  };
  return properties;
}

const std::vector<TComponentDescription>& WorksheetComponents() {
  using F = TFormVennicort02;
  // Parents are listed ahead of the components that name them, down through GroupBoxStart,
  // GroupBoxThermometer, GroupBoxScale and GroupBoxMeterRange; keep that order when adding
  // entries. Left and Top count from the parent's corner, and TabOrder starts again at 0 within
  // each parent: on the window itself the gauges take 0 to 5, the button panel 6, the settings
  // panel 7 and the grid 8. Radio groups take their captions from the settings catalogue, and
  // FormCreate selects among them by ItemIndex, so the order of the captions matters.
  static const std::vector<TComponentDescription> components{
      {FORM_MEMBER(F, PrinterSetupDialog1), "", {}},
      {FORM_MEMBER(F, Label00), "",
       At(64, 11, 167, 29,
          {{"Caption", UnitText(utHeading, TUnit{}.Text)}, {"Font", MakeFont(-29, kProportionalGothic)}})},
      {FORM_MEMBER(F, LabelGappiNamae), "",
       At(456, 8, 570, 29,
          {{"Caption", "\u3000月\u3000日（\u3000\u3000）なまえ\u3000\u3000\u3000\u3000    \u3000\u3000"},
           {"Font", MakeFont(-29, kFixedGothic, true)}})},
      {FORM_MEMBER(F, Label001), "", At(64, 1, 54, 12, {{"Caption", std::string(" な ん   ど")}})},
      {FORM_MEMBER(F, LabelAnswer1), "", Answer(60)},
      {FORM_MEMBER(F, LabelProjectName), "",
       At(56, 720, 92, 12, {{"Caption", std::string("LabelProjectName")}})},
      {FORM_MEMBER(F, LabelHyoudai1), "",
       At(304, 720, 30, 11,
          {{"Caption", std::string("表題１")}, {"Font", MakeFont(-11, kProportionalGothic)}})},
      {FORM_MEMBER(F, LabelAnswer2), "", Answer(228)},
      {FORM_MEMBER(F, LabelAnswer3), "", Answer(396)},
      {FORM_MEMBER(F, LabelAnswer4), "", Answer(564)},
      {FORM_MEMBER(F, LabelAnswer5), "", Answer(732)},
      {FORM_MEMBER(F, LabelAnswer6), "", Answer(900)},
      {FORM_MEMBER(F, Thermometer1), "", Gauge(56, 0)},
      {FORM_MEMBER(F, Thermometer2), "", Gauge(224, 1)},
      {FORM_MEMBER(F, Thermometer3), "", Gauge(392, 2)},
      {FORM_MEMBER(F, Thermometer4), "", Gauge(560, 3)},
      {FORM_MEMBER(F, Thermometer5), "", Gauge(728, 4)},
      {FORM_MEMBER(F, Thermometer6), "", Gauge(896, 5)},
      {FORM_MEMBER(F, PanelButtons), "",
       At(224, 8, 307, 28,
          {{"BevelOuter", static_cast<int>(bvNone)},
           {"Caption", std::string("初期設定(&S)")},
           {"TabOrder", 6}})},
      {FORM_MEMBER(F, ButtonNew), "PanelButtons", Button(155, 75, "更新(&N)", 0)},
      {FORM_MEMBER(F, ButtonStart), "PanelButtons", Button(230, 75, "初期設定(&S)", 1)},
      {FORM_MEMBER(F, ButtonPrinterSetup), "PanelButtons", Button(1, 89, "プリンタ設定(&U)", 2)},
      {FORM_MEMBER(F, ButtonPrintOut), "PanelButtons",
       [] {
         // Button gives no font, so this entry adds one to the finished list. The lambda is called
         // on the spot, which lets the extra step sit inside the initialiser.
         TStoredProperties properties = Button(90, 65, "印刷(&P)", 3);
         properties.emplace_back("Font", MakeFont(-12, kProportionalGothic));
         return properties;
       }()},
      {FORM_MEMBER(F, GroupBoxStart), "", Group(454, 6, 179, 707, "初期設定", 7)},
      {FORM_MEMBER(F, ButtonRadioGroupStartClose), "GroupBoxStart",
       At(6, 672, 75, 25, {{"Caption", std::string("閉じる(&C)")}, {"TabOrder", 1}})},
      {FORM_MEMBER(F, RadioGroupUnit), "GroupBoxStart",
       Group(8, 608, 161, 57, "単位(&T)", 0, Settings::Unit.Captions())},
      {FORM_MEMBER(F, GroupBoxThermometer), "GroupBoxStart", Group(8, 16, 161, 385, "温度計", 2)},
      {FORM_MEMBER(F, GroupBoxScale), "GroupBoxThermometer", Group(8, 16, 145, 241, "目盛り", 0)},
      {FORM_MEMBER(F, RadioGroupBoardCharacter), "GroupBoxScale",
       Group(8, 16, 130, 49, "数字(&F)", 0, Settings::Numbers.Captions())},
      {FORM_MEMBER(F, RadioGroupLine), "GroupBoxScale",
       Group(8, 72, 130, 73, "線の間隔(&L)", 1, Settings::Lines.Captions())},
      {FORM_MEMBER(F, GroupBoxMeterRange), "GroupBoxScale", Group(8, 152, 130, 81, "目盛の範囲(&R)", 2)},
      {FORM_MEMBER(F, LabelMeterMax), "GroupBoxMeterRange",
       At(8, 24, 96, 12, {{"Caption", "最大" + kRangeBlank}})},
      {FORM_MEMBER(F, LabelMeterMin), "GroupBoxMeterRange",
       At(8, 56, 96, 12, {{"Caption", "最低" + kRangeBlank}})},
      {FORM_MEMBER(F, SpinEditMeterMax), "GroupBoxMeterRange", Spin(16, 10, 100, 0)},
      {FORM_MEMBER(F, SpinEditMeterMin), "GroupBoxMeterRange", Spin(48, 10, -20, 1)},
      {FORM_MEMBER(F, RadioGroupBackGroundColor), "GroupBoxThermometer",
       Group(80, 264, 73, 113, "背景色(&B)", 1, Settings::Board.Captions())},
      {FORM_MEMBER(F, RadioGroupBarColor), "GroupBoxThermometer",
       Group(8, 264, 63, 113, "棒の色(&I)", 2, Settings::Bar.Captions())},
      {FORM_MEMBER(F, GroupBoxRandom), "GroupBoxStart", Group(8, 408, 161, 193, "温度(乱数発生)", 3)},
      {FORM_MEMBER(F, GroupBoxThermoRange), "GroupBoxRandom", Group(8, 16, 145, 81, "範囲(&H)", 0)},
      {FORM_MEMBER(F, LabelThermoMax), "GroupBoxThermoRange",
       At(8, 24, 96, 12, {{"Caption", "最大" + kRangeBlank}})},
      // The capital I is the name the layout has always had; handlers and tests find the
      // label by it.
      {FORM_MEMBER(F, LabelThermoMIn), "GroupBoxThermoRange",
       At(8, 56, 96, 12, {{"Caption", "最低" + kRangeBlank}})},
      {FORM_MEMBER(F, SpinEditThermoMax), "GroupBoxThermoRange", Spin(16, 1, 100, 0)},
      {FORM_MEMBER(F, SpinEditThermoMin), "GroupBoxThermoRange", Spin(48, 1, 0, 1)},
      {FORM_MEMBER(F, RadioGroupRandom), "GroupBoxRandom",
       Group(8, 104, 145, 81, "刻み(&K)", 1, Settings::Step.Captions())},
      {FORM_MEMBER(F, StringGrid1), "",
       At(616, 504, 265, 49,
          {{"ColCount", kGaugeCount + 1},
           {"DefaultColWidth", 36},
           {"DefaultRowHeight", 18},
           {"RowCount", 2},
           {"TabOrder", 8}})},
  };
  return components;
}

// Returned by value and built anew for each call, unlike the two tables above, because the
// handlers are bound to one particular form, which must outlive them. An empty component name
// means the window itself; the other names must match the members listed in WorksheetComponents.
// ButtonNew goes straight to Renew, the same method that FormCreate ends with. Number fields
// report through OnChange, and buttons and radio groups through OnClick.
std::vector<TEventBinding> WorksheetEvents(TFormVennicort02& form) {
  using F = TFormVennicort02;
  // Accepts handlers of the form void(TObject*), so a method with other parameters, such as
  // PresentingKey, cannot be entered in this table.
  const auto bind = [&form](void (F::*handler)(TObject*)) { return Bind(form, handler); };
  return {
      {"", "OnCreate", bind(&F::FormCreate)},
      {"", "OnDblClick", bind(&F::FormDblClick)},
      {"ButtonNew", "OnClick", bind(&F::Renew)},
      {"ButtonStart", "OnClick", bind(&F::ButtonStartClick)},
      {"ButtonPrinterSetup", "OnClick", bind(&F::ButtonPrinterSetupClick)},
      {"ButtonPrintOut", "OnClick", bind(&F::ButtonPrintOutClick)},
      {"ButtonRadioGroupStartClose", "OnClick", bind(&F::ButtonRadioGroupStartCloseClick)},
      {"RadioGroupUnit", "OnClick", bind(&F::RadioGroupUnitClick)},
      {"RadioGroupBoardCharacter", "OnClick", bind(&F::RadioGroupBoardCharacterClick)},
      {"RadioGroupLine", "OnClick", bind(&F::RadioGroupLineClick)},
      {"SpinEditMeterMax", "OnChange", bind(&F::SpinEditMeterMaxChange)},
      {"SpinEditMeterMin", "OnChange", bind(&F::SpinEditMeterMinChange)},
      {"RadioGroupBackGroundColor", "OnClick", bind(&F::RadioGroupBackGroundColorClick)},
      {"RadioGroupBarColor", "OnClick", bind(&F::RadioGroupBarColorClick)},
      {"SpinEditThermoMax", "OnChange", bind(&F::SpinEditThermoMaxChange)},
      {"SpinEditThermoMin", "OnChange", bind(&F::SpinEditThermoMinChange)},
      {"RadioGroupRandom", "OnClick", bind(&F::RadioGroupRandomClick)},
  };
}
