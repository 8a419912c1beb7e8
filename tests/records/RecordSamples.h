#pragma once

#include <string>

#include "RoundRecord.h"

// A reading round as the practice window records it, six questions of every verdict.
TRoundRecord SampleRecord(const std::string& pupil, const std::string& time);
