#pragma once

#include <vector>

#include "Round.h"
#include "RoundRecord.h"

// What the round's last press of marking leaves on record: every question's asked value
// and response, with that press's verdict on those that it marked and mkNone on the others.
std::vector<TAnswerRecord> MarkedAnswers(const TRound& round);
