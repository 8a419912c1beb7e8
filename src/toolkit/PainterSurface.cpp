#include "PainterSurface.h"

#include <cmath>

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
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
template <class FillPixel>
void PlotThinLine(TPoint from, TPoint to, FillPixel fillPixel) {
  const int dx = std::abs(to.X - from.X), sx = from.X < to.X ? 1 : -1;
  const int dy = -std::abs(to.Y - from.Y), sy = from.Y < to.Y ? 1 : -1;
  int error = dx + dy;
  int x = from.X, y = from.Y;
  while (x != to.X || y != to.Y) {
    fillPixel(x, y);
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

// Painted on a screen at another scale than 1:1 (the sheet on a projector or a netbook),
// a fill's edges would fall between pixels. Every fill is put on whole device pixels
// instead. A band of a layout pixel or less (a line) keeps the layout's thickness at that
// scale rounded, at least one pixel, so that lines of one kind come out equally thick; a
// wider fill keeps its edges rounded, so that fills that share an edge in the layout (a
// column over its cleared tube) share it on the screen too. Paper keeps the exact geometry.
void OnWholePixels(double& start, double& length, double layoutLength) {
  const double end = std::round(start + length);
  start = std::round(start);
  length = layoutLength <= 1 ? std::max(1.0, std::round(length)) : std::max(1.0, end - start);
}

QRectF OnWholePixels(const QRectF& rect, const QTransform& transform) {
  if (transform.m11() == 1 && transform.m22() == 1) return rect;
  const QRectF device = transform.mapRect(rect);
  double left = device.left(), width = device.width(), top = device.top(), height = device.height();
  OnWholePixels(left, width, rect.width());
  OnWholePixels(top, height, rect.height());
  return transform.inverted().mapRect(QRectF(left, top, width, height));
}

}  // namespace

TPainterSurface::TPainterSurface(QPainter& painter, TTexts texts) : FPainter(painter), FTexts(texts) {
  FPainter.setRenderHint(QPainter::Antialiasing, false);
}

TPainterSurface::~TPainterSurface() { Flush(); }

bool TPainterSurface::Reduced() const {
  const QTransform device = FPainter.deviceTransform();
  return device.m11() < 1 || device.m22() < 1;
}

bool TPainterSurface::Enlarged() const {
  const QTransform device = FPainter.deviceTransform();
  return !OnPaper() && (device.m11() > 1 || device.m22() > 1);
}

// A PDF file is paper too, whether a printer or a PDF writer writes it.
bool TPainterSurface::OnPaper() const {
  const QPaintDevice* device = FPainter.device();
  if (!device) return false;
  return device->devType() == QInternal::Printer ||
         (FPainter.paintEngine() && FPainter.paintEngine()->type() == QPaintEngine::Pdf);
}

bool TPainterSurface::OneToOne() const {
  const QTransform device = FPainter.deviceTransform();
  return device.m11() == 1 && device.m22() == 1;
}

void TPainterSurface::Fill(const QRectF& rect, const QColor& color) {
  if (!FPendingFills.empty() && color != FPendingColor) Flush();
  FPendingColor = color;
  FPendingFills.push_back(OnPaper() ? rect : OnWholePixels(rect, FPainter.deviceTransform()));
}

void TPainterSurface::Flush() {
  if (FPendingFills.empty()) return;
  FPainter.save();
  FPainter.setPen(Qt::NoPen);
  FPainter.setBrush(FPendingColor);
  FPainter.drawRects(FPendingFills.data(), static_cast<int>(FPendingFills.size()));
  FPainter.restore();
  FPendingFills.clear();
}

void TPainterSurface::MoveTo(const TCanvas&, TPoint) {}

void TPainterSurface::LineTo(const TCanvas& canvas, TPoint from, TPoint to) {
  if (from == to) return;
  const TPen pen = canvas.SurfacePen();
  const QColor color = ToQColor(pen.Color);
  const int width = EffectiveWidth(pen);
  if (from.Y == to.Y) {
    const int left = from.X < to.X ? from.X : to.X + 1;
    Fill(QRectF(left, BandStart(from.Y, width), std::abs(to.X - from.X), width), color);
  } else if (from.X == to.X) {
    const int top = from.Y < to.Y ? from.Y : to.Y + 1;
    Fill(QRectF(BandStart(from.X, width), top, width, std::abs(to.Y - from.Y)), color);
  } else if (width == 1 && !Enlarged()) {
    // Enlarged, a slope of single pixels would fall apart into dots: it is drawn whole.
    PlotThinLine(from, to, [&](int x, int y) { Fill(QRectF(x, y, 1, 1), color); });
  } else {
    Flush();
    // An enlarged hairline's ends are squared, so that it meets the lines it joins
    // without a notch.
    FPainter.setPen(QPen(color, width, Qt::SolidLine, width == 1 ? Qt::SquareCap : Qt::FlatCap));
    FPainter.drawLine(from.X, from.Y, to.X, to.Y);
  }
}

// Each rule's band is snapped once, from its exact row: snapping the layout's rounded
// row again would let neighbouring gaps differ by two device pixels.
void TPainterSurface::Rule(const TCanvas& canvas, TPoint from, TPoint to, long double exactY) {
  if (OnPaper() || OneToOne() || from.X == to.X) return LineTo(canvas, from, to);
  const TPen pen = canvas.SurfacePen();
  const int width = EffectiveWidth(pen);
  const int left = from.X < to.X ? from.X : to.X + 1;
  const double top = static_cast<double>(exactY) - (width - 1) / 2;
  Fill(QRectF(left, top, std::abs(to.X - from.X), width), ToQColor(pen.Color));
}

void TPainterSurface::Rectangle(const TCanvas& canvas, TRect corners) {
  const TRect r = Normalized(corners);
  if (r.Right == r.Left || r.Bottom == r.Top) return;
  if (canvas.Brush.Style == bsSolid)
    Fill(QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ToQColor(canvas.Brush.Color));
  const TPen pen = canvas.SurfacePen();
  const QColor color = ToQColor(pen.Color);
  const int width = EffectiveWidth(pen);
  const int outerLeft = BandStart(r.Left, width);
  const int outerTop = BandStart(r.Top, width);
  const int outerWidth = BandStart(r.Right - 1, width) + width - outerLeft;
  const int outerHeight = BandStart(r.Bottom - 1, width) + width - outerTop;
  Fill(QRectF(outerLeft, outerTop, outerWidth, width), color);
  Fill(QRectF(outerLeft, BandStart(r.Bottom - 1, width), outerWidth, width), color);
  Fill(QRectF(outerLeft, outerTop, width, outerHeight), color);
  Fill(QRectF(BandStart(r.Right - 1, width), outerTop, width, outerHeight), color);
}

void TPainterSurface::Ellipse(const TCanvas& canvas, TRect corners) {
  const TRect r = Normalized(corners);
  if (r.Right == r.Left || r.Bottom == r.Top) return;
  Flush();
  const TPen pen = canvas.SurfacePen();
  FPainter.setPen(QPen(ToQColor(pen.Color), EffectiveWidth(pen)));
  if (canvas.Brush.Style == bsSolid) FPainter.setBrush(ToQColor(canvas.Brush.Color));
  else FPainter.setBrush(Qt::NoBrush);
  FPainter.drawEllipse(QRectF(r.Left, r.Top, r.Right - r.Left - 1, r.Bottom - r.Top - 1));
}

const TPainterSurface::TFontInUse& TPainterSurface::FontInUse(const TFont& font) {
  if (!FFontInUse || !(FFontInUse->Font == font)) {
    const QFont face = ToQFont(font);
    FFontInUse.emplace(TFontInUse{font, face, QFontMetricsF(face)});
  }
  return *FFontInUse;
}

void TPainterSurface::DrawText(const TCanvas& canvas, const std::string& text, TRect rect, unsigned format) {
  const TRect r = Normalized(rect);
  if (r.Right == r.Left || r.Bottom == r.Top || text.empty()) return;
  const TFontInUse& inUse = FontInUse(canvas.SurfaceFont());
  const QFont& font = inUse.Face;
  const QFontMetricsF& metrics = inUse.Metrics;
  const QString line = ToQString(text);
  const qreal advance = metrics.horizontalAdvance(line);
  const qreal x = (format & DT_RIGHT) ? r.Right - advance : r.Left;
  const QRectF clip(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top);

  Flush();
  const QPointF origin(x, r.Top + metrics.ascent());
  const QRectF box(x, r.Top, advance, metrics.height());
  // A clip, and the saved state around it, cost a printer's engine a new graphics state
  // for every text; a text whose ink and box lie inside its rectangle looks the same
  // without them.
  const bool clipped = !clip.contains(metrics.tightBoundingRect(line).translated(origin).united(box));
  if (clipped) {
    FPainter.save();
    FPainter.setClipRect(clip, Qt::IntersectClip);
  }
  if (canvas.Brush.Style == bsSolid) FPainter.fillRect(box.intersected(clip), ToQColor(canvas.Brush.Color));
  if (FTexts == txOutlines) {
    QPainterPath outlines;
    outlines.addText(origin, font, line);
    FPainter.fillPath(outlines, ToQColor(inUse.Font.Color));
  } else {
    FPainter.setFont(font);
    FPainter.setPen(ToQColor(inUse.Font.Color));
    FPainter.drawText(origin, line);
  }
  if (clipped) FPainter.restore();
}
