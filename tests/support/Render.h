#pragma once

#include <QImage>

class TPaintedControl;

// Paints a control through its own Paint onto an image of its size, first filled with
// its colour as the screen's double buffer is.
QImage RenderControl(TPaintedControl& control);
// The pixel as 0xRRGGBB.
unsigned PixelAt(const QImage& image, int x, int y);
