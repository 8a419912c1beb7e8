#pragma once

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRect>

// The frame around the control that the keys reach, the same on every kind of control:
// clear on any style, and only ever on the screen.
inline void PaintFocusFrame(QPainter& painter, const QRect& rect) {
  constexpr int kWidth = 3;
  painter.setPen(QPen(QColor(0, 102, 204), kWidth));
  painter.setBrush(Qt::NoBrush);
  const int inset = kWidth / 2;
  painter.drawRect(rect.adjusted(inset, inset, -inset - 1, -inset - 1));
}
