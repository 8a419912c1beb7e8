#pragma once

#include <array>

// A sheet, a practice round and a key all ask six questions, one per gauge.
constexpr int kGaugeCount = 6;

// The exercises: read the gauge, show a temperature on it, or follow a day's
// temperatures in a table and a line graph.
enum TExercise : unsigned char { exRead, exSet, exDay };

// What the questions ask, gauge 1 first: the temperature a gauge shows when it is read,
// the one to show when it is set.
using TAskedValues = std::array<int, kGaugeCount>;
