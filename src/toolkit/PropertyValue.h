#pragma once

#include <string>
#include <variant>
#include <vector>

#include "Font.h"

// A value stored in a form description: a number (also colours, enumerations and
// switches), a text, a list of texts, or a font.
using TPropertyValue = std::variant<int, std::string, std::vector<std::string>, TFont>;
