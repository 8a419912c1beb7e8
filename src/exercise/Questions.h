#pragma once

#include <cstdint>
#include <optional>

#include "Exercise.h"
#include "Scale.h"
#include "TemperatureDraw.h"

// What a question asks for a drawn temperature: the reading that a gauge with this scale
// shows, or, to be set, the scale line nearest to it, so that a pupil can set it exactly.
int AskedValue(TExercise exercise, const TScale& scale, long long drawn);

// Six questions drawn from a seed by the rule; an empty range asks its minimum everywhere.
TAskedValues DrawQuestions(std::uint64_t seed, TExercise exercise, const TDrawRule& rule,
                           const TScale& scale);
