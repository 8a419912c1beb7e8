#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

// What the random temperatures are drawn from: the range and the step of the panel.
struct TDrawRule {
  long long Minimum = 0;
  long long Maximum = 0;
  int Step = 1;

  // An empty range (maximum below minimum) leaves only the minimum.
  bool Empty() const { return Maximum < Minimum; }
};

// A whole number drawn evenly from 0 .. n - 1 (n >= 1), the same on every platform.
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t n);

// `count` temperatures drawn evenly from the rule's range in its steps, the same for a
// seed on every platform; empty for an empty range.
std::vector<long long> DrawTemperatureValues(std::uint64_t seed, const TDrawRule& rule, int count);

// The clock that seeds every draw that is not asked to repeat: milliseconds of the time
// of day. Tests replace it.
extern std::function<std::uint64_t()> RandomClock;
std::uint64_t TimeOfDayMilliseconds();
