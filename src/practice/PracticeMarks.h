#pragma once

#include <string>

#include "Label.h"
#include "Round.h"

// What an open question that was marked without an answer asks the pupil to do; "" for a
// question that is closed, or not marked yet.
std::string HintFor(const TRound& round, int question);

// Shows question i's verdict on its mark: ○ in red, × in blue, nothing while it is open;
// and says it in words to a screen reader, where a ○ alone says nothing. `right`: the
// right answer as a wrong one's correction gives it.
void ShowVerdict(TLabel& mark, const TRound& round, int question, const std::string& right);
