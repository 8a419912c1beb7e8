#pragma once

#include <optional>
#include <string>
#include <vector>

class TForm;

// Asks over the window for a name, typed or picked from `names` (a list to open only
// where there are names); the start button takes it, and `noName` (also Esc) goes on
// without one. The name as typed, its surrounding spaces left out; nullopt for no name,
// also when the box was left empty.
std::optional<std::string> AskName(const TForm& over, const std::string& question,
                                   const std::vector<std::string>& names, const std::string& start,
                                   const std::string& noName);
