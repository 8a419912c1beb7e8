#pragma once

#include <string>

#include "Round.h"

// What an open question that was marked without an answer asks the pupil to do; "" for a
// question that is closed, or not marked yet.
std::string HintFor(const TRound& round, int question);
