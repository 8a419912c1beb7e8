#pragma once

#include <string>
#include <string_view>
#include <vector>

// The names in a class list's text (UTF-8, with or without a byte-order mark, LF or CRLF):
// one a line, trimmed of ASCII and ideographic spaces, blank lines and repeats left out.
std::vector<std::string> ClassListNames(std::string_view text);
