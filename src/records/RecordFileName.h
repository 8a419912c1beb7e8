#pragma once

#include <string>
#include <string_view>

// A new record's file name: the UTC time to the nanosecond, the machine, the process and
// 64 random bits, so that writers on many machines sharing a folder never pick the same
// name. Nothing of the record itself goes into it.
std::string NewRecordFileName();

// Whether a file in a results folder is named as a record; temporaries start with a dot.
bool IsRecordFileName(std::string_view name);
