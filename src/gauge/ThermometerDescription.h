#pragma once

#include "FormDescription.h"
#include "Thermometer.h"

// A gauge as every window lays it out, the sheet's bar and numbers, at its place and
// height; `first` are stored before the gauge's own properties.
inline TStoredProperties SheetGauge(int left, int top, int height, const TStoredProperties& first = {}) {
  TStoredProperties rest = first;
  rest.insert(rest.end(), {{"BarWidth", 5},
                           {"FontSizeDegree", 16},
                           {"ValueMax", 100},
                           {"WidthScale5Degree", 1},
                           {"WidthScale10Degree", 1}});
  return At(left, top, TThermometer::kWidth, height, rest);
}
