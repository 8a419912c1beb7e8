#pragma once

#include <string>
#include <vector>

#include "RoundRecord.h"

// A class's practice as a teacher might find it: `pupils` pupils with Japanese names,
// `rounds` rounds each, taking turns at the three exercises, right most of the time, and
// wrong in the ways children are (the sign, a line, the number beside, the other end; a
// day's hour, change or weather). The records are those that the practice window keeps.
// The same every time.
std::vector<TRoundRecord> MadeUpClass(int pupils, int rounds);
