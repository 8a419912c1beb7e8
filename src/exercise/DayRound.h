#pragma once

#include "DayTemperatures.h"
#include "Round.h"

// A day as a practice round: each hour's reading and point ask its temperature, then the
// hottest hour (13 for 13時), the change from 9時 to 14時 as the sheet asks it (degrees
// risen or fallen, never negative), and the weather's number.
TRound DayRound(const TDay& day);
