#pragma once

#include <string>
#include <vector>

#include "Roster.h"
#include "RoundRecord.h"

// The records as CSV for a spreadsheet program: UTF-8 with a byte-order mark (so that
// Japanese names open as they are), a header row, one row per question, CRLF line ends,
// every field that needs it quoted. With a class list, its pupils come first in its order
// with their numbers (番), one without a round on a row of its own; then the others by
// name. Without one, the records stand in their order.
std::string ResultsCsv(const std::vector<TRoundRecord>& records,
                       const std::vector<TRosterPupil>& classList = {});
