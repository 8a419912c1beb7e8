#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include <sys/types.h>

enum TFileRead : unsigned char {
  frText,        // read whole
  frGone,        // no such file (any more)
  frNotRegular,  // a link, a folder, a pipe or a device: never read
  frTooLarge,    // longer than the limit
  frFailed,      // unreadable
};

// Reads a regular file of at most `limit` bytes into `text`, and its owner into `owner`
// where asked. A link is not followed, so that a name in a folder cannot reach outside it,
// and a pipe is not waited on.
TFileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                        uid_t* owner = nullptr);
