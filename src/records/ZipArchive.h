#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

// What a zip from elsewhere may hold before it is refused unread.
struct TZipLimits {
  std::size_t Entries = 64;
  std::size_t EntryBytes = 16 << 20;
  std::size_t TotalBytes = 64 << 20;
  // Unpacked bytes for each packed one; text packs ten to one, a zip bomb a thousand.
  std::size_t Ratio = 100;
};

// The files of a zip held in memory, read through its central directory with every
// entry's name, size and ratio checked before a byte is inflated: a name that could
// reach outside the zip (absolute, "..", a backslash, a drive), a duplicate, an encrypted
// or split archive, ZIP64, a method other than stored or deflate, or a size past the
// limits refuses the whole zip. Folders are left out. Each file is checked against its
// size and CRC-32 as it is inflated.
struct TZipRead {
  std::map<std::string, std::string> Files;  // by their names in the zip
  std::string Why;                           // empty when read, else one English line
};
TZipRead ReadZip(std::string_view bytes, const TZipLimits& limits = {});
