#pragma once

#include <optional>
#include <string>

class TForm;

// Asks over the window for a folder, starting in `start`; the chosen folder, or nullopt
// when the user cancelled.
std::optional<std::string> ChooseFolder(const TForm& over, const std::string& title, const std::string& start);
