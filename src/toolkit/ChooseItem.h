#pragma once

#include <optional>
#include <string>
#include <vector>

class TForm;

// Asks over the window for one of `items`, in a list (a double-click or Enter takes it);
// its index, or nullopt when the user cancelled.
std::optional<std::size_t> ChooseItem(const TForm& over, const std::string& question,
                                      const std::vector<std::string>& items, const std::string& accept,
                                      const std::string& cancel);
