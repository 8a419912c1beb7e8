/*
 * Draws repeatable temperatures from a seed, and supplies the clock value used as a seed
 * otherwise.
 */
#include "TemperatureDraw.h"

#include <chrono>
#include <climits>
#include <random>

// The draws that would favour the low numbers are rejected.
std::uint64_t DrawBelow(std::mt19937_64& generator, std::uint64_t n) {
  const std::uint64_t uneven = (UINT64_MAX % n + 1) % n;
  std::uint64_t x = generator();
  // When n divides 2^64 nothing is uneven, and the limit 0 - uneven would be 0: the loop would
  // reject every draw and never end.
  if (uneven != 0)
    while (x >= 0 - uneven) x = generator();
  return x % n;
}

std::vector<long long> DrawTemperatureValues(std::uint64_t seed, const TDrawRule& rule, int count) {
  std::vector<long long> drawn;
  if (rule.Empty() || rule.Step <= 0) return drawn;
  std::mt19937_64 generator(seed);
  for (int i = 0; i < count; ++i) {
    const auto r = static_cast<long long>(
        DrawBelow(generator, static_cast<std::uint64_t>(rule.Maximum - rule.Minimum) + 1));
    // Steps count from the minimum: minimum 3, step 5 and r 7 give 8.
    drawn.push_back(r / rule.Step * rule.Step + rule.Minimum);
  }
  return drawn;
}

std::uint64_t TimeOfDayMilliseconds() {
  using namespace std::chrono;
  const auto now = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
  return static_cast<std::uint64_t>(now.count() % (24LL * 60 * 60 * 1000));
}

std::function<std::uint64_t()> RandomClock = TimeOfDayMilliseconds;
