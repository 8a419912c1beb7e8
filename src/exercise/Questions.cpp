#include "Questions.h"

int AskedValue(TExercise exercise, const TScale& scale, long long drawn) {
  const int shown = scale.Shown(drawn);
  return exercise == exSet ? scale.NearestLine(shown) : shown;
}

TAskedValues DrawQuestions(std::uint64_t seed, const TDrawRule& rule, const TScale& scale) {
  const std::vector<long long> drawn = DrawTemperatureValues(seed, rule, kGaugeCount);
  TAskedValues asked{};
  for (int i = 0; i < kGaugeCount; ++i)
    asked[i] = AskedValue(exSet, scale, drawn.empty() ? rule.Minimum : drawn[i]);
  return asked;
}

bool DrawsBetweenLines(const TDrawRule& rule, const TScale& scale) {
  if (rule.Empty() || rule.Step <= 0 || scale.LineInterval <= 0) return false;
  return rule.Step % scale.LineInterval != 0 || rule.Minimum % scale.LineInterval != 0;
}
