#include "WorksheetLayout.h"

#include "FormDescription.h"
#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"

namespace {

#define COMPONENT(Type, Name) &MakeMember<TFormVennicort02, Type, &TFormVennicort02::Name>, #Name

TFont Font(const std::string& face, int height, bool underline = false) {
  TFont font;
  font.Name = face;
  font.Height = height;
  font.Underline = underline;
  return font;
}

const std::string kIdeographicSpace = "\u3000";
const std::string kAnswerBlank = "\u3000\u3000\u3000\u3000度";
const std::string kRangeBlank = "\u3000\u3000\u3000\u3000\u3000\u3000\u3000 度";

TStoredProperties Answer(int left) {
  return At(left, 686, 140, 27, {{"Caption", kAnswerBlank}, {"Font", Font(kFixedGothic, -27, true)}});
}

TStoredProperties Gauge(int left, int tabOrder) {
  return At(left, 40, 150, 633,
            {{"TabOrder", tabOrder},
             {"BarWidth", 5},
             {"FontSizeDegree", 16},
             {"ValueMax", 100},
             {"WidthScale5Degree", 1},
             {"WidthScale10Degree", 1}});
}

TStoredProperties Button(int left, int width, const std::string& caption, int tabOrder) {
  return At(left, 1, width, 25, {{"Caption", caption}, {"TabOrder", tabOrder}});
}

TStoredProperties Spin(int top, int increment, int value, int tabOrder) {
  return At(40, top, 49, 21,
            {{"Increment", increment},
             {"MinValue", kLowestTemperature},
             {"MaxValue", kHighestTemperature},
             {"TabOrder", tabOrder},
             {"Value", value}});
}

TStoredProperties Group(int left, int top, int width, int height, const std::string& caption, int tabOrder,
                        std::vector<std::string> items = {}) {
  TStoredProperties rest{{"Caption", caption}, {"TabOrder", tabOrder}};
  if (!items.empty()) rest.emplace_back("Items", std::move(items));
  return At(left, top, width, height, rest);
}

}  // namespace

const TStoredProperties& WorksheetWindowProperties() {
  static const TStoredProperties properties{
      {"Left", 1},
      {"Top", 1},
      {"Width", kWindowWidth},
      {"Height", kWindowHeight},
      {"Caption", std::string("Vennicort02")},
      {"Color", static_cast<int>(clBtnFace)},
      {"Font", Font(kProportionalGothic, -12)},
  };
  return properties;
}

const std::vector<TComponentDescription>& WorksheetComponents() {
  static const std::vector<TComponentDescription> components{
      {COMPONENT(TPrinterSetupDialog, PrinterSetupDialog1), "", {}},
      {COMPONENT(TLabel, Label00), "",
       At(64, 11, 167, 29,
          {{"Caption", std::string("何度でしょう。")}, {"Font", Font(kProportionalGothic, -29)}})},
      {COMPONENT(TLabel, LabelGappiNamae), "",
       At(456, 8, 570, 29,
          {{"Caption", "\u3000月\u3000日（\u3000\u3000）なまえ\u3000\u3000\u3000\u3000    \u3000\u3000"},
           {"Font", Font(kFixedGothic, -29, true)}})},
      {COMPONENT(TLabel, Label001), "", At(64, 1, 54, 12, {{"Caption", std::string(" な ん   ど")}})},
      {COMPONENT(TLabel, LabelAnswer1), "", Answer(60)},
      {COMPONENT(TLabel, LabelProjectName), "",
       At(56, 720, 92, 12, {{"Caption", std::string("LabelProjectName")}})},
      {COMPONENT(TLabel, LabelHyoudai1), "",
       At(304, 720, 30, 11, {{"Caption", std::string("表題１")}, {"Font", Font(kProportionalGothic, -11)}})},
      {COMPONENT(TLabel, LabelAnswer2), "", Answer(228)},
      {COMPONENT(TLabel, LabelAnswer3), "", Answer(396)},
      {COMPONENT(TLabel, LabelAnswer4), "", Answer(564)},
      {COMPONENT(TLabel, LabelAnswer5), "", Answer(732)},
      {COMPONENT(TLabel, LabelAnswer6), "", Answer(900)},
      {COMPONENT(TThermometer, Thermometer1), "", Gauge(56, 0)},
      {COMPONENT(TThermometer, Thermometer2), "", Gauge(224, 1)},
      {COMPONENT(TThermometer, Thermometer3), "", Gauge(392, 2)},
      {COMPONENT(TThermometer, Thermometer4), "", Gauge(560, 3)},
      {COMPONENT(TThermometer, Thermometer5), "", Gauge(728, 4)},
      {COMPONENT(TThermometer, Thermometer6), "", Gauge(896, 5)},
      {COMPONENT(TPanel, PanelButtons), "",
       At(224, 8, 307, 28,
          {{"BevelOuter", static_cast<int>(bvNone)},
           {"Caption", std::string("初期設定(&S)")},
           {"TabOrder", 6}})},
      {COMPONENT(TButton, ButtonNew), "PanelButtons", Button(155, 75, "更新(&N)", 0)},
      {COMPONENT(TButton, ButtonStart), "PanelButtons", Button(230, 75, "初期設定(&S)", 1)},
      {COMPONENT(TButton, ButtonPrinterSetup), "PanelButtons", Button(1, 89, "プリンタ設定(&U)", 2)},
      {COMPONENT(TButton, ButtonPrintOut), "PanelButtons",
       [] {
         TStoredProperties properties = Button(90, 65, "印刷(&P)", 3);
         properties.emplace_back("Font", Font(kProportionalGothic, -12));
         return properties;
       }()},
      {COMPONENT(TGroupBox, GroupBoxStart), "", Group(454, 6, 179, 707, "初期設定", 7)},
      {COMPONENT(TButton, ButtonRadioGroupStartClose), "GroupBoxStart",
       At(6, 672, 75, 25, {{"Caption", std::string("閉じる(&C)")}, {"TabOrder", 1}})},
      {COMPONENT(TRadioGroup, RadioGroupUnit), "GroupBoxStart",
       Group(8, 608, 161, 57, "単位(&T)", 0, Settings::Unit.Captions())},
      {COMPONENT(TGroupBox, GroupBoxThermometer), "GroupBoxStart", Group(8, 16, 161, 385, "温度計", 2)},
      {COMPONENT(TGroupBox, GroupBoxScale), "GroupBoxThermometer", Group(8, 16, 145, 241, "目盛り", 0)},
      {COMPONENT(TRadioGroup, RadioGroupBoardCharacter), "GroupBoxScale",
       Group(8, 16, 130, 49, "数字(&F)", 0, Settings::Numbers.Captions())},
      {COMPONENT(TRadioGroup, RadioGroupLine), "GroupBoxScale",
       Group(8, 72, 130, 73, "線の間隔(&L)", 1, Settings::Lines.Captions())},
      {COMPONENT(TGroupBox, GroupBoxMeterRange), "GroupBoxScale",
       Group(8, 152, 130, 81, "目盛の範囲(&R)", 2)},
      {COMPONENT(TLabel, LabelMeterMax), "GroupBoxMeterRange",
       At(8, 24, 96, 12, {{"Caption", "最大" + kRangeBlank}})},
      {COMPONENT(TLabel, LabelMeterMin), "GroupBoxMeterRange",
       At(8, 56, 96, 12, {{"Caption", "最低" + kRangeBlank}})},
      {COMPONENT(TSpinEdit, SpinEditMeterMax), "GroupBoxMeterRange", Spin(16, 10, 100, 0)},
      {COMPONENT(TSpinEdit, SpinEditMeterMin), "GroupBoxMeterRange", Spin(48, 10, -20, 1)},
      {COMPONENT(TRadioGroup, RadioGroupBackGroundColor), "GroupBoxThermometer",
       Group(80, 264, 73, 113, "背景色(&B)", 1, Settings::Board.Captions())},
      {COMPONENT(TRadioGroup, RadioGroupBarColor), "GroupBoxThermometer",
       Group(8, 264, 63, 113, "棒の色(&I)", 2, Settings::Bar.Captions())},
      {COMPONENT(TGroupBox, GroupBoxRandom), "GroupBoxStart", Group(8, 408, 161, 193, "温度(乱数発生)", 3)},
      {COMPONENT(TGroupBox, GroupBoxThermoRange), "GroupBoxRandom", Group(8, 16, 145, 81, "範囲(&H)", 0)},
      {COMPONENT(TLabel, LabelThermoMax), "GroupBoxThermoRange",
       At(8, 24, 96, 12, {{"Caption", "最大" + kRangeBlank}})},
      {COMPONENT(TLabel, LabelThermoMIn), "GroupBoxThermoRange",
       At(8, 56, 96, 12, {{"Caption", "最低" + kRangeBlank}})},
      {COMPONENT(TSpinEdit, SpinEditThermoMax), "GroupBoxThermoRange", Spin(16, 1, 100, 0)},
      {COMPONENT(TSpinEdit, SpinEditThermoMin), "GroupBoxThermoRange", Spin(48, 1, 0, 1)},
      {COMPONENT(TRadioGroup, RadioGroupRandom), "GroupBoxRandom",
       Group(8, 104, 145, 81, "刻み(&K)", 1, Settings::Step.Captions())},
      {COMPONENT(TStringGrid, StringGrid1), "",
       At(616, 504, 265, 49,
          {{"ColCount", 7},
           {"DefaultColWidth", 36},
           {"DefaultRowHeight", 18},
           {"RowCount", 2},
           {"TabOrder", 8}})},
  };
  return components;
}

std::vector<TEventBinding> WorksheetEvents(TFormVennicort02& form) {
  const auto bind = [&form](void (TFormVennicort02::*handler)(TObject*)) {
    return TNotifyEvent([&form, handler](TObject* sender) { (form.*handler)(sender); });
  };
  using F = TFormVennicort02;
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
