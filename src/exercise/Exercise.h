#pragma once

#include <array>

// A sheet, a practice round and a key all ask six questions, one per gauge.
constexpr int kGaugeCount = 6;

// The two exercises: read the gauge, or show a temperature on it.
enum TExercise : unsigned char { exRead, exSet };

// What the questions ask, gauge 1 first: the temperature a gauge shows when it is read,
// the one to show when it is set.
using TAskedValues = std::array<int, kGaugeCount>;
