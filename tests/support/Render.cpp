/*
 * Paints a control into an image in memory and reads pixels back from it.
 */
#include "Render.h"

#include <QPainter>

#include "PaintedControl.h"
#include "QtConvert.h"

QImage RenderControl(TPaintedControl& control) {
  QImage image(control.Width(), control.Height(), QImage::Format_RGB32);
  image.fill(ToQColor(control.Color()));
  QPainter painter(&image);
  control.PaintWith(painter);
  return image;
}

// The mask drops the alpha byte.
unsigned PixelAt(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
