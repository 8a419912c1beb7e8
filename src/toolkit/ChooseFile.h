#pragma once

#include <optional>
#include <string>

class TForm;

// Asks over the window for a file to open, of the kinds that `filter` names (as Qt writes
// them: "名簿 (*.zip *.csv)"); the chosen file, or nullopt when the user cancelled.
std::optional<std::string> ChooseFile(const TForm& over, const std::string& title, const std::string& filter);
