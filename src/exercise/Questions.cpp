/*
 * Turns temperatures drawn from a seed into the whole-degree questions of a round, and can swap
 * some of them for values that expose a given misreading. QuestionsShowing collects those values,
 * and DrawAimedQuestions lays them over the ordinary draw. The same seed, rule and scale repeat
 * the same questions.
 */
#include "Questions.h"

#include <algorithm>
#include <random>
#include <set>

int AskedValue(TExercise exercise, const TScale& scale, long long drawn) {
  // On a scale of 0 to 100 with lines every 5, a drawn 103 is cut to 100; a drawn 52 stays 52 to
  // be read but becomes 50 to be set.
  const int shown = scale.Shown(drawn);
  return exercise == exSet ? scale.NearestLine(shown) : shown;
}

TAskedValues DrawQuestions(std::uint64_t seed, const TDrawRule& rule, const TScale& scale) {
  // A step of zero or less also gives an empty draw, and the minimum then fills every place.
  const std::vector<long long> drawn = DrawTemperatureValues(seed, rule, kGaugeCount);
  TAskedValues asked{};
  for (int i = 0; i < kGaugeCount; ++i)
    asked[i] = AskedValue(exSet, scale, drawn.empty() ? rule.Minimum : drawn[i]);
  return asked;
}

bool DrawsBetweenLines(const TDrawRule& rule, const TScale& scale) {
  if (rule.Empty() || rule.Step <= 0 || scale.LineInterval <= 0) return false;
  // Drawn values are the minimum plus whole steps, so both must be multiples of the interval to
  // keep each on a line.
  return rule.Step % scale.LineInterval != 0 || rule.Minimum % scale.LineInterval != 0;
}

namespace {

// Beyond so many values of the rule, a sample of them stands for all.
constexpr long long kMostValuesLooked = 4096;

std::vector<long long> RuleValues(std::uint64_t seed, const TDrawRule& rule) {
  if (rule.Empty() || rule.Step <= 0) return {rule.Minimum};
  // Both ends count: 0 to 12 in steps of 5 gives 3 values, 0, 5 and 10.
  const long long count = (rule.Maximum - rule.Minimum) / rule.Step + 1;
  if (count > kMostValuesLooked) return DrawTemperatureValues(seed, rule, static_cast<int>(kMostValuesLooked));
  std::vector<long long> values;
  for (long long k = 0; k < count; ++k) values.push_back(rule.Minimum + k * rule.Step);
  return values;
}

// A value drawn for one purpose of a seed, apart from the draw that the seed itself gives.
std::mt19937_64 GeneratorFor(std::uint64_t seed) { return std::mt19937_64(seed ^ 0x6d69737265616473ULL); }

}  // namespace

std::vector<int> QuestionsShowing(TMistake kind, std::uint64_t seed, const TDrawRule& rule, const TScale& scale,
                                  int numberInterval) {
  const TRecordedScale recorded{scale.Min, scale.Max, scale.LineInterval, numberInterval};
  // Several values can round to one line (4 and 6 both ask 5 with lines every 5); the set keeps
  // one and sorts them.
  std::set<int> showing;
  for (const long long value : RuleValues(seed, rule)) {
    const int asked = AskedValue(exSet, scale, value);
    if (CanShow(kind, asked, recorded)) showing.insert(asked);
  }
  return {showing.begin(), showing.end()};
}

TAskedValues DrawAimedQuestions(std::uint64_t seed, const TDrawRule& rule, const TScale& scale,
                                const std::vector<int>& showing, int aimed) {
  TAskedValues asked = DrawQuestions(seed, rule, scale);
  if (showing.empty()) return asked;
  std::mt19937_64 generator = GeneratorFor(seed);
  std::vector<int> places(kGaugeCount), values = showing;
  for (int i = 0; i < kGaugeCount; ++i) places[i] = i;
  const auto shuffle = [&generator](std::vector<int>& items) {
    // Shuffled by hand with DrawBelow because std::shuffle may order the same seed differently in
    // another standard library.
    for (std::size_t i = items.size(); i > 1; --i) std::swap(items[i - 1], items[DrawBelow(generator, i)]);
  };
  shuffle(places);
  shuffle(values);
  // With two values and three aimed places, the third place takes the first value again.
  for (int i = 0; i < std::clamp(aimed, 0, kGaugeCount); ++i)
    asked[places[i]] = values[static_cast<std::size_t>(i) % values.size()];
  return asked;
}
