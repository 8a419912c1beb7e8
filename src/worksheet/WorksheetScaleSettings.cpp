#include "UnitVennicort03.h"

// The settings that change how the six gauges look. Each handler gives its value to
// gauges 1 to 6, writes its fragment of the summary line and rebuilds the line.

using namespace UnitVennicort03;

void TFormVennicort02::RadioGroupBoardCharacterClick(TObject* Sender) {
  const bool every10 = RadioGroupBoardCharacter->ItemIndex() == 0;
  ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeCharacterDegree(every10 ? cd10 : cd20); });
  HyoudaiBoardCharacter = every10 ? "目盛の数字:10度ごと, " : "目盛の数字:20度ごと, ";
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupLineClick(TObject* Sender) {
  static const struct {
    TTypeScaleInterval interval;
    const char* text;
  } kLines[] = {{si01, "線:1度ごと, "}, {si02, "線:2度ごと, "}, {si05, "線:5度ごと, "}};
  const int index = RadioGroupLine->ItemIndex();
  if (index >= 0 && index < 3) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeScaleInterval(kLines[index].interval); });
    HyoudaiLine = kLines[index].text;
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupUnitClick(TObject* Sender) {
  const bool japanese = RadioGroupUnit->ItemIndex() == 0;
  ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeUnitKind(japanese ? ukJapanese : ukSign); });
  const std::string unit = japanese ? "度" : "℃";
  for (TLabel* answer :
       {LabelAnswer1, LabelAnswer2, LabelAnswer3, LabelAnswer4, LabelAnswer5, LabelAnswer6})
    answer->SetCaption("\u3000\u3000\u3000\u3000" + unit);
  HyoudaiUnit = "単位:" + unit;
  Label00->SetCaption("何" + unit + "でしょう。");
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupBarColorClick(TObject* Sender) {
  static const struct {
    TColor color;
    const char* text;
  } kColors[] = {{clRed, "棒の色:赤, "},
                 {clBlue, "棒の色:青, "},
                 {clSilver, "棒の色:銀, "},
                 {clBlack, "棒の色:黒, "},
                 {clGray, "棒の色:灰, "}};
  const int index = RadioGroupBarColor->ItemIndex();
  if (index >= 0 && index < 5) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetBarColor(kColors[index].color); });
    HyoudaiBarColor = kColors[index].text;
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupBackGroundColorClick(TObject* Sender) {
  const TColor board = RadioGroupBackGroundColor->ItemIndex() == 0 ? clBtnFace : clWhite;
  ForEachGauge([&](TThermometer& gauge) { gauge.SetBoardColor(board); });
  LabelHyoudaiRenew(Sender);
}

// Writing the value back normalises the text (leading zeros, signs, out of range, no
// number); when that changes the text, this handler runs again nested with the
// corrected number before the fragment is written.
void TFormVennicort02::SpinEditMeterMaxChange(TObject* Sender) {
  ForEachGauge([&](TThermometer& gauge) { gauge.SetValueMax(SpinEditMeterMax->Value()); });
  SpinEditMeterMax->SetValue(SpinEditMeterMax->Value());
  HyoudaiMeterMax = "目盛の最大値:" + std::to_string(SpinEditMeterMax->Value()) + ", ";
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::SpinEditMeterMinChange(TObject* Sender) {
  ForEachGauge([&](TThermometer& gauge) { gauge.SetValueMin(SpinEditMeterMin->Value()); });
  SpinEditMeterMin->SetValue(SpinEditMeterMin->Value());
  HyoudaiMeterMin = "最小値:" + std::to_string(SpinEditMeterMin->Value()) + ", ";
  LabelHyoudaiRenew(Sender);
}
