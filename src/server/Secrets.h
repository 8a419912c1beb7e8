#pragma once

#include <string>

// A class's code: eight letters and digits that a pupil can type without mixing them up
// (no 0/o, 1/l/i), about 40 bits drawn from the system's random source at each start.
std::string NewClassCode();
// A pupil's pass: 128 bits, as hex.
std::string NewPass();
