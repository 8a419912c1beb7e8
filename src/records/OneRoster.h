#pragma once

#include <string_view>

#include "Roster.h"

// The classes of a OneRoster 1.2 CSV roster with the Japan Profile (the zip's bytes), each
// with its pupils (role student) in the class list's order, those tobedeleted marked as
// left. The zip is read within bounds (ReadZip); the roster is refused whole, naming the
// file, the row and the problem, where it breaks the standard: the manifest, a required
// file or column, a sourcedId given twice or referenced and never given, a status, a
// date, a number, a class without pupils (docs/oneroster.md tells what is read).
TRosterRead ReadOneRoster(std::string_view zip);
