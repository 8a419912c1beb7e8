/*
 * Fits temperatures to a gauge's range and its lines.
 */
#include "Scale.h"

#include <algorithm>
#include <cmath>

int TScale::Shown(long long value) const {
  // std::clamp needs ordered bounds; a top below the bottom therefore gives Min.
  return static_cast<int>(std::clamp<long long>(value, Min, std::max(Min, Max)));
}

int TScale::NearestLine(long double value) const {
  const int interval = LineInterval > 0 ? LineInterval : 1;
  const long double clamped = std::clamp<long double>(value, Min, std::max(Min, Max));
  auto line = static_cast<long long>(std::floor(clamped / interval + 0.5L)) * interval;
  // On 0 to 23 with lines every 5, 23 rounds to 25 and steps back to 20.
  if (line > Max) line -= interval;
  if (line < Min) line += interval;
  return line >= Min && line <= Max ? static_cast<int>(line) : Min;
}

long long FloorToMultiple(long long value, long long interval) {
  const long long lower = value / interval * interval;
  return lower > value ? lower - interval : lower;
}
