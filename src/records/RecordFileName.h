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

// Whether a file is named as a record's temporary: a dot and the record's name.
bool IsTemporaryRecordFileName(std::string_view name);

// The files in a folder named as records, and as their temporaries, in the order listed.
struct TRecordFileNames {
  std::vector<std::string> Records;
  std::vector<std::string> Temporaries;
};
// `error` says why `folder` could not be listed to its end; a missing folder is no error,
// as it holds no records yet.
TRecordFileNames RecordFileNamesIn(const std::filesystem::path& folder, std::error_code& error);
