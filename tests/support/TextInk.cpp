/*
 * Computes where text and straight lines put their ink, as floating-point rectangles for the
 * overlap checks.
 */
#include "TextInk.h"

#include <QFontMetricsF>
#include <algorithm>

#include "QtConvert.h"

QRectF TextInk(const TFont& font, const std::string& text, const TRect& rect, unsigned format) {
  const QFontMetricsF metrics(ToQFont(font));
  const QString line = ToQString(text);
  const qreal x = (format & DT_RIGHT) ? rect.Right - metrics.horizontalAdvance(line) : rect.Left;
  return metrics.tightBoundingRect(line).translated(x, rect.Top + metrics.ascent());
}

QRectF LineBand(TPoint from, TPoint to, int penWidth) {
  const int width = std::max(1, penWidth);
  // Integer division puts the extra row of an even width after the line: width 3 covers -1 to 1,
  // width 2 covers 0 and 1.
  const int start = -(width - 1) / 2;
  // Drawn from 10 to 5, a line leaves out 5 and covers 6 to 10, hence the + 1.
  if (from.Y == to.Y)
    return QRectF(from.X < to.X ? from.X : to.X + 1, from.Y + start, std::abs(to.X - from.X), width);
  return QRectF(from.X + start, from.Y < to.Y ? from.Y : to.Y + 1, width, std::abs(to.Y - from.Y));
}

bool Encloses(const QRectF& a, const QRectF& b) {
  return b.left() >= a.left() && b.right() <= a.right() && b.top() >= a.top() && b.bottom() <= a.bottom();
}
