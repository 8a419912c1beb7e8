#pragma once

#include <string>
#include <string_view>

// A path or a file name as it may appear in a one-line message: control characters (a
// line feed in a file name, say) become '?'.
std::string OneLine(std::string_view text);
