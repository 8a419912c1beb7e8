#pragma once

#include <string>
#include <vector>

#include "RoundRecord.h"

// A class's practice as a teacher might find it: `pupils` pupils with Japanese names,
// `rounds` rounds each on a scale lined every 2 degrees, taking turns at the three
// exercises; most pupils misread the scale in one of the ways children do (every line as one
// degree, the nearest number, below zero from the wrong end, the sign), some of them only
// for their first rounds, and all slip now and then (the sign, a line, the number beside,
// the other end; a day's hour, change or weather). The records are those that the practice
// window keeps, its rounds following each pupil's misreadings. The same every time.
std::vector<TRoundRecord> MadeUpClass(int pupils, int rounds);
