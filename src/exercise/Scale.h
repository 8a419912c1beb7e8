#pragma once

// A gauge's scale: its range in whole degrees and the distance between its lines.
struct TScale {
  int Min = 0;
  int Max = 100;
  int LineInterval = 1;

  // What a gauge with this scale shows for a temperature: clamped into the scale.
  int Shown(long long value) const;
  // The scale line nearest to a temperature, inside the scale; a half rounds up. A
  // scale too short for any line gives its bottom.
  int NearestLine(long double value) const;
};

// Rounded down to a multiple of a positive interval, towards minus infinity: -3 with
// numbers every 10 lies between -10 and 0.
long long FloorToMultiple(long long value, long long interval);
