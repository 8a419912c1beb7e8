#include "PainterSurface.h"

#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "QtConvert.h"

namespace {

int EffectiveWidth(const TPen& pen) { return std::max(1, pen.Width); }

// First pixel of a band of the pen's width centred on pixel `centre`.
int BandStart(int centre, int width) { return centre - (width - 1) / 2; }

TRect Normalized(TRect r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
          std::max(r.Top, r.Bottom)};
}

// Bresenham from `from` towards `to`, leaving out `to`.
void PlotThinLine(QPainter& painter, const QColor& color, TPoint from, TPoint to) {
  const int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
  const int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
  int error = dx + dy;
  int x = from.X, y = from.Y;
  while (x != to.X || y != to.Y) {
    painter.fillRect(x, y, 1, 1, color);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += sx;
    }
    if (doubled <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace

TPainterSurface::TPainterSurface(QPainter& painter) : FPainter(painter) {
  FPainter.setRenderHint(QPainter::Antialiasing, false);
}

void TPainterSurface::MoveTo(const TCanvas&, TPoint) {}

void TPainterSurface::LineTo(const TCanvas& canvas, TPoint from, TPoint to) {
  if (from == to) return;
  const QColor color = ToQColor(canvas.Pen.Color);
  const int width = EffectiveWidth(canvas.Pen);
  if (from.Y == to.Y) {
    const int left = from.X < to.X ? from.X : to.X + 1;
    FPainter.fillRect(left, BandStart(from.Y, width), std::abs(to.X - from.X), width, color);
  } else if (from.X == to.X) {
    const int top = from.Y < to.Y ? from.Y : to.Y + 1;
    FPainter.fillRect(BandStart(from.X, width), top, width, std::abs(to.Y - from.Y), color);
  } else if (width == 1) {
    PlotThinLine(FPainter, color, from, to);
  } else {
    FPainter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
    FPainter.drawLine(from.X, from.Y, to.X, to.Y);
  }
}

void TPainterSurface::Rectangle(const TCanvas& canvas, TRect corners) {
  const TRect r = Normalized(corners);
  if (r.Right == r.Left || r.Bottom == r.Top) return;
  if (canvas.Brush.Style == bsSolid)
    FPainter.fillRect(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top,
                      ToQColor(canvas.Brush.Color));
  const QColor color = ToQColor(canvas.Pen.Color);
  const int width = EffectiveWidth(canvas.Pen);
  const int outerLeft = BandStart(r.Left, width);
  const int outerTop = BandStart(r.Top, width);
  const int outerWidth = BandStart(r.Right - 1, width) + width - outerLeft;
  const int outerHeight = BandStart(r.Bottom - 1, width) + width - outerTop;
  FPainter.fillRect(outerLeft, outerTop, outerWidth, width, color);
  FPainter.fillRect(outerLeft, BandStart(r.Bottom - 1, width), outerWidth, width, color);
  FPainter.fillRect(outerLeft, outerTop, width, outerHeight, color);
  FPainter.fillRect(BandStart(r.Right - 1, width), outerTop, width, outerHeight, color);
}

void TPainterSurface::Ellipse(const TCanvas& canvas, TRect corners) {
  const TRect r = Normalized(corners);
  if (r.Right == r.Left || r.Bottom == r.Top) return;
  FPainter.setPen(QPen(ToQColor(canvas.Pen.Color), EffectiveWidth(canvas.Pen)));
  if (canvas.Brush.Style == bsSolid)
    FPainter.setBrush(ToQColor(canvas.Brush.Color));
  else
    FPainter.setBrush(Qt::NoBrush);
  FPainter.drawEllipse(QRectF(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
}

const TPainterSurface::TFontInUse& TPainterSurface::FontInUse(const TFont& font) {
  if (!FFontInUse || !(FFontInUse->Font == font)) {
    const QFont face = ToQFont(font);
    FFontInUse.emplace(TFontInUse{font, face, QFontMetricsF(face)});
  }
  return *FFontInUse;
}

void TPainterSurface::DrawText(const TCanvas& canvas, const std::string& text, TRect rect,
                               unsigned format) {
  const TRect r = Normalized(rect);
  if (r.Right == r.Left || r.Bottom == r.Top || text.empty()) return;
  const TFontInUse& inUse = FontInUse(canvas.Font);
  const QFont& font = inUse.Face;
  const QFontMetricsF& metrics = inUse.Metrics;
  const QString line = ToQString(text);
  const qreal advance = metrics.horizontalAdvance(line);
  const qreal x = (format & DT_RIGHT) ? r.Right - advance : r.Left;
  const QRectF clip(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);

  FPainter.save();
  // Clipping costs a printer's engine a new graphics state for every text; a text whose
  // ink and box lie inside its rectangle looks the same without it.
  const QPointF origin(x, r.Top + metrics.ascent());
  const QRectF ink = metrics.tightBoundingRect(line).translated(origin);
  if (!clip.contains(ink.united(QRectF(x, r.Top, advance, metrics.height()))))
    FPainter.setClipRect(clip, Qt::IntersectClip);
  if (canvas.Brush.Style == bsSolid)
    FPainter.fillRect(QRectF(x, r.Top, advance, metrics.height()).intersected(clip),
                      ToQColor(canvas.Brush.Color));
  FPainter.setFont(font);
  FPainter.setPen(ToQColor(canvas.Font.Color));
  FPainter.drawText(origin, line);
  FPainter.restore();
}
