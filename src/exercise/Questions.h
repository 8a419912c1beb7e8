#pragma once

#include <cstdint>
#include <vector>

#include "Exercise.h"
#include "Mistakes.h"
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

// The questions that the rule can draw on the scale (each on a line, as DrawQuestions
// asks them) where the misconception would make the reading wrong, each once, in order;
// empty where the teacher's settings cannot show it.
std::vector<int> QuestionsShowing(TMistake kind, std::uint64_t seed, const TDrawRule& rule, const TScale& scale,
                                  int numberInterval);

// The six that DrawQuestions draws, with `aimed` of them, at places drawn from the seed,
// drawn instead from `showing`, each once while they last; the ordinary six where
// `showing` is empty.
TAskedValues DrawAimedQuestions(std::uint64_t seed, const TDrawRule& rule, const TScale& scale,
                                const std::vector<int>& showing, int aimed);

// True when the rule draws temperatures between the scale's lines, which a printed read
// sheet then asks for.
bool DrawsBetweenLines(const TDrawRule& rule, const TScale& scale);
