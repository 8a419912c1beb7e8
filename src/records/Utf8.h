#pragma once

#include <string>
#include <string_view>

// What a scan of bytes as UTF-8 found: characters of more than one byte, and places
// where the bytes are no UTF-8 (each a maximal ill-formed part, as Unicode counts them).
struct TUtf8Scan {
  int Multibyte = 0;
  int Invalid = 0;
};

TUtf8Scan ScanUtf8(std::string_view bytes);

// The bytes as valid UTF-8: each ill-formed part replaced by U+FFFD, the rest as it was.
std::string RepairedUtf8(std::string_view bytes);

inline constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";
