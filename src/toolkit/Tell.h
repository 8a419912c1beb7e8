#pragma once

#include <string>

class TForm;

// Tells something that must not be missed, over the window, until the user closes it with
// its one button (Enter, Space, Esc, a click or a tap); the window waits meanwhile, so
// nothing of it is covered while it can be used.
void Tell(const TForm& over, const std::string& message, const std::string& close);
