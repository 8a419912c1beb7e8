#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

enum TFileRead : unsigned char {
  frText,        // read whole
  frGone,        // no such file (any more)
  frNotRegular,  // a folder, a pipe or a device: never opened for reading
  frFailed,      // unreadable, or longer than the limit
};

// Reads a file of at most `limit` bytes into `text`, without waiting on a pipe.
TFileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit, std::string& text);
