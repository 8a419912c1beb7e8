#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

// A new record's file name: the UTC time to the nanosecond, the machine, the process and
// 64 random bits, so that writers on many machines sharing a folder never pick the same
// name. Nothing of the record itself goes into it.
std::string NewRecordFileName();

// Whether a file in a results folder is named as a record; temporaries start with a dot.
bool IsRecordFileName(std::string_view name);

// The names of the files in `folder` named as records, in the order listed. `error` says
// why the folder could not be listed to its end; a missing folder is no error, as it
// holds no records yet.
std::vector<std::string> RecordFileNamesIn(const std::filesystem::path& folder, std::error_code& error);
