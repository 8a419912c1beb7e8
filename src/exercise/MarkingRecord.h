#pragma once

#include <vector>

#include "Round.h"
#include "RoundRecord.h"

// What one press of marking leaves on record: every question's asked value and response,
// with this press's verdict on those that were open before it and mkNone on the others.
std::vector<TAnswerRecord> MarkedAnswers(const TRound& before, const TRound& after);
