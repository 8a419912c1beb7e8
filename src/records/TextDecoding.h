#pragma once

#include <optional>
#include <string>
#include <string_view>

// A text file as schools' computers write it, as UTF-8 without a byte-order mark: UTF-8
// (with or without the mark), UTF-16 with its mark, or else Shift_JIS as Windows writes
// it (CP932). Bytes that the encoding does not allow become U+FFFD. nullopt when it is no
// text: control characters other than tab, line and page ends (a NUL, say).
std::optional<std::string> TextAsUtf8(std::string_view bytes);
