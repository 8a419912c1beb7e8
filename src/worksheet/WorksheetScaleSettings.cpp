#include "SettingsCatalogue.h"
#include "UnitVennicort03.h"

// The settings that change how the six gauges look. Each handler gives its value to
// gauges 1 to 6, writes its fragment of the summary line and rebuilds the line.

void TFormVennicort02::RadioGroupBoardCharacterClick(TObject* Sender) {
  if (const auto* item = Settings::Numbers.Item(RadioGroupBoardCharacter->ItemIndex())) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeCharacterDegree(item->Value); });
    UnitVennicort03::HyoudaiBoardCharacter = item->Summary;
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupLineClick(TObject* Sender) {
  if (const auto* item = Settings::Lines.Item(RadioGroupLine->ItemIndex())) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeScaleInterval(item->Value); });
    UnitVennicort03::HyoudaiLine = item->Summary;
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupUnitClick(TObject* Sender) {
  if (const auto* item = Settings::Unit.Item(RadioGroupUnit->ItemIndex())) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetTypeUnitKind(item->Value.Kind); });
    for (int i = 1; i <= kGaugeCount; ++i) AnswerBlank(i)->SetCaption(UnitText(utBlank, item->Value.Text));
    UnitVennicort03::HyoudaiUnit = item->Summary;
    Label00->SetCaption(UnitText(utHeading, item->Value.Text));
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupBarColorClick(TObject* Sender) {
  if (const auto* item = Settings::Bar.Item(RadioGroupBarColor->ItemIndex())) {
    ForEachGauge([&](TThermometer& gauge) { gauge.SetBarColor(item->Value); });
    UnitVennicort03::HyoudaiBarColor = item->Summary;
  }
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::RadioGroupBackGroundColorClick(TObject* Sender) {
  if (const auto* item = Settings::Board.Item(RadioGroupBackGroundColor->ItemIndex()))
    ForEachGauge([&](TThermometer& gauge) { gauge.SetBoardColor(item->Value); });
  LabelHyoudaiRenew(Sender);
}

// Writing the value back normalises the text (leading zeros, signs, out of range, no
// number); when that changes the text, this handler runs again nested with the
// corrected number before the fragment is written.
void TFormVennicort02::SpinEditMeterMaxChange(TObject* Sender) {
  ForEachGauge([&](TThermometer& gauge) { gauge.SetValueMax(SpinEditMeterMax->Value()); });
  SpinEditMeterMax->SetValue(SpinEditMeterMax->Value());
  UnitVennicort03::HyoudaiMeterMax = Settings::ScaleMax.Summary(SpinEditMeterMax->Value());
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::SpinEditMeterMinChange(TObject* Sender) {
  ForEachGauge([&](TThermometer& gauge) { gauge.SetValueMin(SpinEditMeterMin->Value()); });
  SpinEditMeterMin->SetValue(SpinEditMeterMin->Value());
  UnitVennicort03::HyoudaiMeterMin = Settings::ScaleMin.Summary(SpinEditMeterMin->Value());
  LabelHyoudaiRenew(Sender);
}
