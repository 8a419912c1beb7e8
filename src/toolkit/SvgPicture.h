#pragma once

#include <string>

class TPaintedControl;

// The control's own painting at its size, as an SVG document for a browser: the same
// calls that draw it on screen and on paper, its texts as outlines so that a device
// without the program's faces shows them as the window does.
std::string PaintToSvg(TPaintedControl& control);
