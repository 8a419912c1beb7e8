/*
 * Holds the state of a thermometer gauge and converts between values and pixel rows, so that it
 * can be drawn and set by hand. Setters of what is drawn store the value, then repaint and fire
 * OnChange through RepaintAndChange. Mouse, arrow keys and assistive technology all go through
 * TakeInput, which uses those setters and then fires OnInput, so a handler can tell input from a
 * plain write. Both conversions take their geometry from Layout, computed afresh on each call from
 * height, margin and font size.
 */
#include "Thermometer.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "Events.h"

namespace {
constexpr int kMinHeight = 500;

// The size grows with the height: 500 pixels give 12.5, rounded to 13. The cap keeps the result
// within 8 bits.
std::uint8_t FontSizeForHeight(int height) {
  return static_cast<std::uint8_t>(std::min(255, TThermometer::RoundOff(height / 160.0L * 4)));
}
}  // namespace

TThermometer::TThermometer(TComponent* AOwner) : TCustomControl(AOwner) {
  SetWidth(kWidth);
  SetHeight(kMinHeight);
  FMargin = 5;
  FFontSizeDegree = FontSizeForHeight(Height());
  const TThermometerLooks looks;
  static_assert(TThermometerLooks{}.ValueMin == kLowestValue, "a new gauge starts at the lowest scale");
  FValueMin = looks.ValueMin;
  FValueMax = looks.ValueMax;
  FValue = 0;
  FWidthOutline = 1;
  FWidthScale1Degree = 1;
  FWidthScale5Degree = 1;
  FWidthScale10Degree = 1;
  FBarWidth = 5;
  FBarColor = looks.BarColor;
  FBoardColor = looks.BoardColor;
  FTypeCharacterDegree = looks.TypeCharacterDegree;
  FTypeScaleInterval = looks.TypeScaleInterval;
  FTypeUnitKind = looks.TypeUnitKind;
  SetDoubleBuffered(true);
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. Results outside int are held at its
// ends, because casting them would be undefined.
int TThermometer::RoundOff(long double x) {
  if (std::isnan(x)) return 0;
  const long double rounded = std::trunc(x >= 0 ? x + 0.5L : x - 0.5L);
  if (rounded >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (rounded <= static_cast<long double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(rounded);
}

// Rows grow downwards, so the top of the scale has the smaller number. With height 500, margin 5
// and font size 13 the unit text spans 15 to 35, the bulb 470 to 485, and the scale runs from 55
// at the top to 450 at the bottom.
TThermometer::TLayout TThermometer::Layout() const {
  TLayout layout{};
  layout.BulbSize = 15;
  layout.UnitTextTop = FMargin + 10;
  layout.UnitTextBottom = layout.UnitTextTop + RoundOff(1.5L * FFontSizeDegree);
  layout.BulbBottom = Height() - FMargin - 10;
  layout.BulbTop = layout.BulbBottom - layout.BulbSize;
  layout.ScaleBottomY = layout.BulbTop - 20;
  layout.ScaleTopY = layout.UnitTextBottom + 20;
  return layout;
}

// Differences in 64 bits so that no range end can overflow them.
long double TThermometer::UnroundedY(long long v, const TLayout& layout) const {
  const long long span = static_cast<long long>(FValueMax) - FValueMin;
  const long double fraction = static_cast<long double>(v - FValueMin) / span;
  return fraction * (layout.ScaleTopY - layout.ScaleBottomY) + layout.ScaleBottomY;
}

int TThermometer::ValueToY(int v) const {
  const TLayout layout = Layout();
  // Equal ends would make the span zero and the fraction a division by it. Otherwise, on a scale
  // of 0 to 100 between rows 450 and 55, the value 50 lands on 252.5 and so on row 253.
  if (FValueMax == FValueMin) return layout.ScaleBottomY;
  return RoundOff(UnroundedY(v, layout));
}

void TThermometer::Change() { FireEvent(OnChange, this); }

void TThermometer::RepaintAndChange() {
  Invalidate();
  Change();
}

void TThermometer::SetBarColor(TColor value) {
  if (value == FBarColor) return;
  FBarColor = value;
  RepaintAndChange();
}

void TThermometer::SetBarWidth(std::uint8_t value) {
  // Clamped before the comparison, so writing 20 to a bar already 10 wide changes nothing and
  // notifies nobody.
  value = std::clamp<std::uint8_t>(value, 4, 10);
  if (value == FBarWidth) return;
  FBarWidth = value;
  RepaintAndChange();
}

void TThermometer::SetBoardColor(TColor value) {
  if (value == FBoardColor) return;
  FBoardColor = value;
  RepaintAndChange();
}

void TThermometer::SetFontSizeDegree(std::uint8_t value) {
  if (value == FFontSizeDegree) return;
  FFontSizeDegree = value;
  RepaintAndChange();
}

void TThermometer::SetMargin(std::uint8_t value) {
  if (value == FMargin) return;
  FMargin = value;
  RepaintAndChange();
}

void TThermometer::SetTypeCharacterDegree(TTypeCharacterDegree value) {
  if (value == FTypeCharacterDegree) return;
  FTypeCharacterDegree = value;
  RepaintAndChange();
}

void TThermometer::SetTypeScaleInterval(TTypeScaleInterval value) {
  if (value == FTypeScaleInterval) return;
  FTypeScaleInterval = value;
  RepaintAndChange();
}

// Unlike its neighbours it notifies even when the unit stays: the window relies on the
// repaint that every unit click brings.
void TThermometer::SetTypeUnitKind(TTypeUnitKind value) {
  FTypeUnitKind = value;
  RepaintAndChange();
}

int TThermometer::ShownValue(int value) const { return Scale().Shown(value); }

// The comparison is with the value before clamping: a value beyond the scale that
// clamps to the one shown still notifies, so a handler that writes the drawn value
// hears of every write, including those the scale cuts.
void TThermometer::SetValue(int value) {
  if (value == FValue) return;
  FValue = ShownValue(value);
  RepaintAndChange();
}

// The scale setters notify on every write, also of the same value: the window's scale
// handlers write on every keystroke and count on the repaint.
void TThermometer::SetValueMax(int value) {
  // The top pushes the bottom and the value ahead of it: on 0 to 100 with the value 20, a new top
  // of -10 moves the bottom to -11 and the value to -10.
  FValueMax = std::min(value, kHighestValue);
  // At the lowest 32-bit value the bottom cannot go lower and meets the top.
  if (FValueMax <= FValueMin) FValueMin = FValueMax == INT_MIN ? INT_MIN : FValueMax - 1;
  if (FValueMax < FValue) FValue = FValueMax;
  RepaintAndChange();
}

void TThermometer::SetValueMin(int value) {
  FValueMin = std::max(value, kLowestValue);
  // The value is raised with the bottom, so it does not stay below the scale.
  if (FValueMin > FValue) FValue = FValueMin;
  RepaintAndChange();
}

void TThermometer::SetWidthOutline(std::uint8_t value) {
  if (value == FWidthOutline) return;
  FWidthOutline = value;
  RepaintAndChange();
}

void TThermometer::SetWidthScale1Degree(std::uint8_t value) {
  if (value == FWidthScale1Degree) return;
  FWidthScale1Degree = value;
  RepaintAndChange();
}

void TThermometer::SetWidthScale5Degree(std::uint8_t value) {
  if (value == FWidthScale5Degree) return;
  FWidthScale5Degree = value;
  RepaintAndChange();
}

void TThermometer::SetWidthScale10Degree(std::uint8_t value) {
  if (value == FWidthScale10Degree) return;
  FWidthScale10Degree = value;
  RepaintAndChange();
}

void TThermometer::Resize() {
  TCustomControl::Resize();
  if (Width() != kWidth) SetWidth(kWidth);
  if (Height() < kMinHeight) SetHeight(kMinHeight);
  // Bar width and font size are derived again on each resize, replacing what their setters stored.
  // Writing the fields directly leaves one notification at the end instead of one for each.
  FBarWidth = static_cast<std::uint8_t>(RoundOff(Width() / 160.0L * 5));
  // Over ten thousand pixels high the size would not fit its 8 bits: it stays at 255.
  FFontSizeDegree = FontSizeForHeight(Height());
  RepaintAndChange();
}

bool TThermometer::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  const int* number = std::get_if<int>(&value);
  // The properties handled here are all stored as integers; other types and unknown names go to
  // the base class.
  if (!number) return TCustomControl::SetStoredProperty(name, value);
  // Each property goes through its setter and notifies as usual. Value is cut to the scale in
  // force at that moment, so its order relative to ValueMin and ValueMax matters.
  const auto byte = static_cast<std::uint8_t>(*number);
  if (name == "BarColor") SetBarColor(static_cast<TColor>(*number));
  else if (name == "BarWidth") SetBarWidth(byte);
  else if (name == "BoardColor") SetBoardColor(static_cast<TColor>(*number));
  else if (name == "FontSizeDegree") SetFontSizeDegree(byte);
  else if (name == "Margin") SetMargin(byte);
  else if (name == "TypeCharacterDegree") SetTypeCharacterDegree(static_cast<TTypeCharacterDegree>(byte));
  else if (name == "TypeScaleInterval") SetTypeScaleInterval(static_cast<TTypeScaleInterval>(byte));
  else if (name == "TypeUnitKind") SetTypeUnitKind(static_cast<TTypeUnitKind>(byte));
  else if (name == "Value") SetValue(*number);
  else if (name == "ValueMax") SetValueMax(*number);
  else if (name == "ValueMin") SetValueMin(*number);
  else if (name == "WidthOutline") SetWidthOutline(byte);
  else if (name == "WidthScale1Degree") SetWidthScale1Degree(byte);
  else if (name == "WidthScale5Degree") SetWidthScale5Degree(byte);
  else if (name == "WidthScale10Degree") SetWidthScale10Degree(byte);
  else return TCustomControl::SetStoredProperty(name, value);
  return true;
}

TNotifyEvent* TThermometer::FindEvent(const std::string& name) {
  // The pointer leads to the gauge's own member, so it is valid only as long as the gauge lives.
  if (name == "OnReturn") return &OnReturn;
  if (name == "OnInput") return &OnInput;
  return name == "OnChange" ? &OnChange : TCustomControl::FindEvent(name);
}

void TThermometer::SetShowColumn(bool value) {
  if (value == FShowColumn) return;
  FShowColumn = value;
  RepaintAndChange();
}

void TThermometer::SetMarker(int value) {
  // FMarker keeps its number after ClearMarker, so equality alone is not enough: marking 20,
  // clearing and marking 20 again must show the marker anew.
  if (FHasMarker && value == FMarker) return;
  FHasMarker = true;
  FMarker = value;
  RepaintAndChange();
}

void TThermometer::ClearMarker() {
  if (!FHasMarker) return;
  FHasMarker = false;
  RepaintAndChange();
}

void TThermometer::SetInteractive(bool value) {
  FInteractive = value;
  // Focus follows the flag, as KeyDown acts only on an interactive gauge.
  SetTakesFocus(value);
}

TScale TThermometerLooks::Scale() const {
  // Every interval kind other than si05 and si02 counts as lines one degree apart.
  const int interval = TypeScaleInterval == si05 ? 5 : TypeScaleInterval == si02 ? 2 : 1;
  return {ValueMin, ValueMax, interval};
}

// The inverse of ValueToY, left unrounded: with rows 450 to 55 for 0 to 100, row 252 gives about
// 50.13. A row beyond the scale gives a value beyond it, which NearestLine then brings back
// inside.
long double TThermometer::YToValue(int y) const {
  const TLayout layout = Layout();
  if (layout.ScaleTopY == layout.ScaleBottomY || FValueMax <= FValueMin) return FValueMin;
  const long double fraction =
      static_cast<long double>(y - layout.ScaleBottomY) / (layout.ScaleTopY - layout.ScaleBottomY);
  return FValueMin + fraction * (static_cast<long double>(FValueMax) - FValueMin);
}

// The nearest line, halves upwards; a line outside the scale gives way to the nearest one
// inside it, and a scale without a line inside gives its bottom.
int TThermometer::NearestLine(long double value) const { return Scale().NearestLine(value); }

void TThermometer::TakeInput(int value) {
  // The column is shown before the value is set, and OnInput comes last, so its handler finds both
  // in place. OnInput fires even when the value stays the same, where SetValue is silent.
  SetShowColumn(true);
  SetValue(value);
  AccessibleValueChanged();
  FireEvent(OnInput, this);
}

bool TThermometer::AccessibleValue(TAccessibleValue& value) const {
  if (!FInteractive) return false;
  // A hidden column reports the bottom of the scale, the same starting point that KeyDown uses.
  value = {FShowColumn ? FValue : FValueMin, FValueMin, FValueMax, LineInterval()};
  return true;
}

void TThermometer::SetAccessibleValue(int value) {
  if (FInteractive) TakeInput(NearestLine(value));
}

void TThermometer::MouseDown(int, int Y) {
  if (FInteractive) TakeInput(NearestLine(YToValue(Y)));
}

void TThermometer::MouseDrag(int X, int Y) { MouseDown(X, Y); }

bool TThermometer::KeyDown(int key) {
  if (!FInteractive) return false;
  if (key == VK_RETURN) {
    FireEvent(OnReturn, this);
    return true;
  }
  // While the column is hidden, the first arrow or page key only brings it up at the line nearest
  // the bottom; later presses move it.
  const int from = FShowColumn ? FValue : FValueMin;
  const long double step = key == VK_UP      ? LineInterval()
                           : key == VK_DOWN  ? -LineInterval()
                           : key == VK_PRIOR ? 10
                           : key == VK_NEXT  ? -10
                                             : 0;
  // Other keys are reported as not handled, and leave the gauge unchanged.
  if (step == 0) return false;
  // Snapping after the step returns a value between lines to a line: 7 with lines every 5 goes up
  // to 12 and then to 10. A page up from 95 on a scale ending at 100 stops at 100.
  TakeInput(NearestLine(from + (FShowColumn ? step : 0)));
  return true;
}

TThermometerLooks TThermometer::Looks() const {
  // The values are matched by position, so their order must follow the members of
  // TThermometerLooks. Value, marker and column visibility are not part of the looks.
  return {FValueMin,     FValueMax, FTypeCharacterDegree, FTypeScaleInterval,
          FTypeUnitKind, FBarColor, FBoardColor};
}

void TThermometer::AssignLooks(const TThermometerLooks& looks) {
  // The top goes first because each setter notifies at once. Going from 0 to 10 towards 50 to 60,
  // writing the bottom first would call handlers while the bottom, 50, stood above the old top,
  // 10.
  SetValueMax(looks.ValueMax);
  SetValueMin(looks.ValueMin);
  SetTypeCharacterDegree(looks.TypeCharacterDegree);
  SetTypeScaleInterval(looks.TypeScaleInterval);
  SetTypeUnitKind(looks.TypeUnitKind);
  SetBarColor(looks.BarColor);
  SetBoardColor(looks.BoardColor);
}

void TThermometer::SetShowNumbers(bool value) {
  if (value == FShowNumbers) return;
  FShowNumbers = value;
  RepaintAndChange();
}

void TThermometer::SetMarkerThickness(int value) {
  // A thickness of 0 becomes 1, so a marker keeps at least one unit; the comparison then uses the
  // clamped number.
  value = std::clamp(value, 1, 20);
  if (value == FMarkerThickness) return;
  FMarkerThickness = value;
  RepaintAndChange();
}

void TThermometer::SetMarkerColor(TColor value) {
  if (value == FMarkerColor) return;
  FMarkerColor = value;
  RepaintAndChange();
}
