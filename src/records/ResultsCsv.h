#pragma once

#include <string>
#include <vector>

#include "RoundRecord.h"

// The records as CSV for a spreadsheet program: UTF-8 with a byte-order mark (so that
// Japanese names open as they are), a header row, one row per question, CRLF line ends,
// every field that needs it quoted.
std::string ResultsCsv(const std::vector<TRoundRecord>& records);
