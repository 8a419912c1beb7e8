#pragma once

#include <string>
#include <vector>

#include "RoundRecord.h"

// A class's practice as a teacher might find it: `pupils` pupils with Japanese names,
// `rounds` rounds each in both exercises, right most of the time, and wrong in the ways
// children are (the sign, a line, the number beside, the other end). The same every time.
std::vector<TRoundRecord> MadeUpClass(int pupils, int rounds);
