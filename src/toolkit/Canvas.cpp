/*
 * Turns drawing calls in the canvas's units into whole surface pixels and passes them to the
 * surface, if there is one. TScaling does the arithmetic; a TScaled swaps the canvas's scaling and
 * puts the earlier one back when it is destroyed, so nested ones must end in reverse order. The
 * pen position is kept in pixels and moves even without a surface.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

// The offset is rounded before the origin is added: 3 at scale 1.5 from origin 10 gives 10 + 5 =
// 15.
TPoint TScaling::Pixel(TPointF at) const { return {Origin.X + Length(at.X), Origin.Y + Length(at.Y)}; }

TPointF TScaling::At(TPoint pixel) const {
  return {(pixel.X - Origin.X) / Scale, (pixel.Y - Origin.Y) / Scale};
}

int TScaling::Length(double length) const { return static_cast<int>(std::lround(length * Scale)); }

TScaling TScaling::Within(TPointF origin, double scale) const { return {Pixel(origin), Scale * scale}; }

TCanvas::TScaled::TScaled(TCanvas& canvas, TPointF origin, double scale)
    : FCanvas(canvas), FBefore(canvas.FScaling) {
  canvas.FScaling = FBefore.Within(origin, scale);
}

TCanvas::TScaled::TScaled(TCanvas& canvas, const TScaling& scaling)
    : TScaled(canvas, {static_cast<double>(scaling.Origin.X), static_cast<double>(scaling.Origin.Y)},
              scaling.Scale) {}

TCanvas::TScaled::~TScaled() { FCanvas.FScaling = FBefore; }

TPen TCanvas::SurfacePen() const {
  TPen pen = Pen;
  // At scale 0.25 a width of 1 rounds to 0 and is lifted to 1; a width of 0 passes through
  // unchanged.
  if (pen.Width != 0) pen.Width = std::max(1, FScaling.Length(pen.Width));
  return pen;
}

TFont TCanvas::SurfaceFont() const {
  TFont font = Font;
  // The sign is kept apart from the rounding, so -12 at scale 0.5 gives -6, and a tiny height
  // stops at 1 or -1.
  if (font.Height != 0)
    font.Height = (font.Height < 0 ? -1 : 1) * std::max(1, FScaling.Length(std::abs(font.Height)));
  return font;
}

void TCanvas::MoveTo(double X, double Y) {
  FPenPos = FScaling.Pixel(X, Y);
  if (FSurface) FSurface->MoveTo(*this, FPenPos);
}

void TCanvas::LineTo(double X, double Y) {
  const TPoint from = FPenPos;
  FPenPos = FScaling.Pixel(X, Y);
  if (FSurface) FSurface->LineTo(*this, from, FPenPos);
}

void TCanvas::Rule(double X1, double X2, double Y, long double exactY) {
  MoveTo(X1, Y);
  const TPoint from = FPenPos;
  FPenPos = FScaling.Pixel(X2, Y);
  // The row before rounding, in surface pixels: exactY 10.4 at scale 2 from origin 0 gives 20.8,
  // while a Y of 10 lands on 20.
  const long double exactRow = FScaling.Origin.Y + exactY * FScaling.Scale;
  if (FSurface) FSurface->Rule(*this, from, FPenPos, exactRow);
}

void TCanvas::Rectangle(double X1, double Y1, double X2, double Y2) {
  const TPoint from = FScaling.Pixel(X1, Y1), to = FScaling.Pixel(X2, Y2);
  if (FSurface) FSurface->Rectangle(*this, {from.X, from.Y, to.X, to.Y});
}

void TCanvas::Ellipse(double X1, double Y1, double X2, double Y2) {
  const TPoint from = FScaling.Pixel(X1, Y1), to = FScaling.Pixel(X2, Y2);
  if (FSurface) FSurface->Ellipse(*this, {from.X, from.Y, to.X, to.Y});
}

void TCanvas::Circle(double X, double Y, double radius) {
  const TPoint centre = FScaling.Pixel(X, Y);
  const int r = FScaling.Length(radius);
  // The extra pixel makes room for the centre one: centre 10 and radius 3 give corners 7 and 14, a
  // span of 7.
  if (FSurface) FSurface->Ellipse(*this, {centre.X - r, centre.Y - r, centre.X + r + 1, centre.Y + r + 1});
}

void TCanvas::DrawText(const std::string& text, int count, const TRect& rect, unsigned format) {
  if (!FSurface) return;
  const TPoint from = FScaling.Pixel(rect.Left, rect.Top), to = FScaling.Pixel(rect.Right, rect.Bottom);
  // The count is in bytes of the string; one beyond its end draws the whole text.
  const bool whole = count < 0 || static_cast<std::size_t>(count) >= text.size();
  FSurface->DrawText(*this, whole ? text : text.substr(0, static_cast<std::size_t>(count)),
                     {from.X, from.Y, to.X, to.Y}, format);
}
