#pragma once

#include <string>

class TForm;

// Asks a question over the window, with a button to go on and one to stay as it is, the
// latter chosen by Esc; true when the user chose to go on.
bool Confirm(const TForm& over, const std::string& question, const std::string& goOn,
             const std::string& stay);
