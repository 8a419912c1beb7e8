#pragma once

#include <ctime>
#include <string>

#include "PracticeSession.h"

// Local time with its offset, ISO 8601: "2026-12-15T09:40:02+09:00".
std::string LocalTimeStamp(std::time_t at);
// This computer's name, so that a teacher can tell the class's machines apart.
std::string MachineName();
// A sitting at this computer: draws seeded by the random clock, records stamped with the
// local time and this computer's name.
TSessionEnvironment ThisComputer();
