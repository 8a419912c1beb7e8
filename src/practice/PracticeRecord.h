#pragma once

#include <ctime>
#include <string>

#include "RoundRecord.h"
#include "SheetSettings.h"

// Local time with its offset, ISO 8601: "2026-12-15T09:40:02+09:00".
std::string LocalTimeStamp(std::time_t at);
// This computer's name, so that a teacher can tell the class's machines apart.
std::string MachineName();
// The scale a round was asked on, as its record keeps it.
TRecordedScale RecordedScale(const TSheetSettings& settings);
