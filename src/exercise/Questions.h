#pragma once

#include <cstdint>

#include "Exercise.h"
#include "Scale.h"
#include "TemperatureDraw.h"

// What a printed sheet asks for a drawn temperature: the reading that a gauge with this
// scale shows, or, to be set, the scale line nearest to it, so that a pupil can set it
// exactly.
int AskedValue(TExercise exercise, const TScale& scale, long long drawn);

// Six questions for the screen, drawn from a seed by the rule: each on a line of the
// scale, read or set, since a pupil alone at the screen has nobody to ask about a reading
// between the lines. An empty range asks its minimum everywhere.
TAskedValues DrawQuestions(std::uint64_t seed, const TDrawRule& rule, const TScale& scale);

// True when the rule draws temperatures between the scale's lines, which a printed read
// sheet then asks for.
bool DrawsBetweenLines(const TDrawRule& rule, const TScale& scale);
