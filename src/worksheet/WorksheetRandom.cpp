#include <cstdint>
#include <vector>

#include "SettingsCatalogue.h"
#include "TemperatureDraw.h"
#include "UnitVennicort03.h"

// The random temperatures: their draw, their step and their range.

namespace {

// The step of the selected item; the finest while none is selected.
int StepOfItem(int itemIndex) {
  const auto* item = Settings::Step.Item(itemIndex);
  return item ? item->Value : 1;
}

// A cell that holds no number gives 0: a gauge always gets a temperature, never an error.
int ParseCell(const std::string& text) {
  int value = 0;
  TSpinEdit::ParseInteger(text, value);
  return value;
}

// The gap of five steps that the two range fields keep.
bool GapTooSmall(long long low, long long high, int step) { return step > 0 && high - low < 5LL * step; }

// A range field that has reached a scale bound lying inside its own limit cannot move
// further out for the gap: the scale bound holds it.
bool HeldAtScaleMin(int value, int scaleMin, int ownMin) { return value <= scaleMin && scaleMin > ownMin; }
bool HeldAtScaleMax(int value, int scaleMax, int ownMax) { return value >= scaleMax && scaleMax < ownMax; }

}  // namespace

void TFormVennicort02::Renew(TObject*) { MakeRandomValues(); }

void TFormVennicort02::MakeRandomValues() { DrawTemperatures(RandomClock()); }

TDrawRule TFormVennicort02::RandomRule() const {
  return {SpinEditThermoMin->Value(), SpinEditThermoMax->Value(), StepOfItem(RadioGroupRandom->ItemIndex())};
}

TSheetSettings TFormVennicort02::SheetSettings() const {
  TSheetSettings settings;
  settings.Looks = Gauge(1)->Looks();
  if (const auto* unit = Settings::Unit.Item(RadioGroupUnit->ItemIndex())) settings.Unit = unit->Value;
  settings.Rule = RandomRule();
  settings.Summary = LabelHyoudai1->Caption();
  settings.FollowMistakes = FFollowMistakes;
  settings.KanaNames = FKanaNames;
  return settings;
}

void TFormVennicort02::DrawTemperatures(std::uint64_t seed) {
  const TDrawRule rule = RandomRule();
  const std::vector<long long> drawn = DrawTemperatureValues(seed, rule, kGaugeCount);
  for (int col = 1; col <= kGaugeCount; ++col) {
    // An empty range leaves only the minimum, and only where the gauge can show it,
    // so that the grid records what the gauges show.
    const long long value =
        drawn.empty() ? Gauge(col)->ShownValue(static_cast<int>(rule.Minimum)) : drawn[col - 1];
    StringGrid1->SetCell(col, 1, std::to_string(value));
  }
  ShowDrawnTemperatures();
}

void TFormVennicort02::ShowDrawnTemperatures() {
  for (int col = 1; col <= kGaugeCount; ++col) Gauge(col)->SetValue(ParseCell(StringGrid1->Cell(col, 1)));
}

void TFormVennicort02::RadioGroupRandomClick(TObject* Sender) {
  if (const auto* item = Settings::Step.Item(RadioGroupRandom->ItemIndex())) {
    const int step = item->Value;
    UnitVennicort03::RandomStep = step;
    SpinEditThermoMin->SetIncrement(step);
    SpinEditThermoMax->SetIncrement(step);
    // A minimum above the new step starts again from 0 on purpose: a teacher who changes
    // the step gets a range that begins at freezing, not a rounded leftover of the old
    // one. The rounding below then brings a negative minimum onto the step.
    if (SpinEditThermoMin->Value() > step) SpinEditThermoMin->SetValue(0);
    SpinEditThermoMin->SetValue(SpinEditThermoMin->Value() / step * step);
    SpinEditThermoMax->SetValue(SpinEditThermoMax->Value() / step * step);
    UnitVennicort03::HyoudaiRandom = item->Summary;
  }
  LabelHyoudaiRenew(Sender);
}

// Each rule that moves the field writes it through Value; a changed text runs this
// handler again, nested, which applies every rule to the new value. Where the scale
// bound and the gap of five steps cannot both hold, the scale bound wins, so every
// drawn temperature stays readable on the gauges. Everywhere else the move is written,
// also where the field's own limit clamps it: that write replaces a text that is no
// number by the limit.
void TFormVennicort02::SpinEditThermoMinChange(TObject* Sender) {
  if (SpinEditThermoMin->Value() > SpinEditThermoMin->MaxValue())
    SpinEditThermoMin->SetValue(SpinEditThermoMin->MaxValue());
  if (SpinEditThermoMin->Value() < SpinEditMeterMin->Value())
    SpinEditThermoMin->SetValue(SpinEditMeterMin->Value());
  if (GapTooSmall(SpinEditThermoMin->Value(), SpinEditThermoMax->Value(), UnitVennicort03::RandomStep) &&
      !HeldAtScaleMin(SpinEditThermoMin->Value(), SpinEditMeterMin->Value(), SpinEditThermoMin->MinValue()))
    SpinEditThermoMin->SetValue(static_cast<long long>(SpinEditThermoMin->Value()) -
                                UnitVennicort03::RandomStep);
  UnitVennicort03::HyoudaiThermoMin = Settings::RangeMin.Summary(SpinEditThermoMin->Value());
  LabelHyoudaiRenew(Sender);
}

void TFormVennicort02::SpinEditThermoMaxChange(TObject* Sender) {
  if (SpinEditThermoMax->Value() > SpinEditThermoMax->MaxValue())
    SpinEditThermoMax->SetValue(SpinEditThermoMax->MaxValue());
  if (SpinEditThermoMax->Value() > SpinEditMeterMax->Value())
    SpinEditThermoMax->SetValue(SpinEditMeterMax->Value());
  if (GapTooSmall(SpinEditThermoMin->Value(), SpinEditThermoMax->Value(), UnitVennicort03::RandomStep) &&
      !HeldAtScaleMax(SpinEditThermoMax->Value(), SpinEditMeterMax->Value(), SpinEditThermoMax->MaxValue()))
    SpinEditThermoMax->SetValue(static_cast<long long>(SpinEditThermoMax->Value()) +
                                UnitVennicort03::RandomStep);
  UnitVennicort03::HyoudaiThermoMax = Settings::RangeMax.Summary(SpinEditThermoMax->Value());
  LabelHyoudaiRenew(Sender);
}
