#pragma once

#include <string>

class TPaintedControl;

// The control's own painting at its size, as an SVG document for a browser: the same
// calls that draw it on screen and on paper, its texts as outlines so that a device
// without the program's faces shows them as the window does.
std::string PaintToSvg(TPaintedControl& control);

// A name that only the content gives (the first 128 bits of its SHA-256, in hex), so that
// equal pictures share an address and another content never takes it.
std::string ContentName(const std::string& content);
