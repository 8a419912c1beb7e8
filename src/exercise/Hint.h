#pragma once

#include <string>

#include "Round.h"

// What an open question that was marked without an answer asks the pupil to do; "" for a
// question that is closed, or not marked yet.
std::string HintFor(const TRound& round, int question);

// What the day's graph still asks, on the one line that all six points share: the hint
// of the last hour that has one.
std::string DayGraphHint(const TRound& round);
