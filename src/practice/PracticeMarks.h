#pragma once

#include <string>

#include "Hint.h"
#include "Label.h"
#include "Round.h"

// Shows question i's verdict on its mark: ○ in red, × in blue, nothing while it is open;
// and says it in words to a screen reader, where a ○ alone says nothing. `right`: the
// right answer as a wrong one's correction gives it.
void ShowVerdict(TLabel& mark, const TRound& round, int question, const std::string& right);
