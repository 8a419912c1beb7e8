#pragma once

#include <string>
#include <string_view>

// A path or a file name as it may appear in a one-line message: control characters (a
// line feed in a file name, say) become '?'.
std::string OneLine(std::string_view text);

// A text read from a file as part of a one-line message: one line (OneLine), and cut, at
// a character, past `bytes`, so that a hostile file cannot fill the message.
std::string OneLineCut(std::string_view text, std::size_t bytes = 80);
// The same in double quotes, as a message quotes a value.
std::string QuotedValue(std::string_view value, std::size_t bytes = 80);
