#pragma once

#include <string>
#include <vector>

// The dark modules of a QR code for a text, row by row (a square; the quiet zone around it
// is the drawer's); empty when the text does not fit one.
std::vector<std::vector<bool>> QrModules(const std::string& text);
