#include "Canvas.h"

void TCanvas::MoveTo(int X, int Y) {
  FPenPos = {X, Y};
  if (FSurface) FSurface->MoveTo(*this, FPenPos);
}

void TCanvas::LineTo(int X, int Y) {
  const TPoint from = FPenPos;
  FPenPos = {X, Y};
  if (FSurface) FSurface->LineTo(*this, from, FPenPos);
}

void TCanvas::Rule(int X1, int X2, int Y, long double exactY) {
  MoveTo(X1, Y);
  FPenPos = {X2, Y};
  if (FSurface) FSurface->Rule(*this, {X1, Y}, FPenPos, exactY);
}

void TCanvas::Rectangle(int X1, int Y1, int X2, int Y2) {
  if (FSurface) FSurface->Rectangle(*this, {X1, Y1, X2, Y2});
}

void TCanvas::Ellipse(int X1, int Y1, int X2, int Y2) {
  if (FSurface) FSurface->Ellipse(*this, {X1, Y1, X2, Y2});
}

void TCanvas::DrawText(const std::string& text, int count, const TRect& rect, unsigned format) {
  if (!FSurface) return;
  const bool whole = count < 0 || static_cast<std::size_t>(count) >= text.size();
  FSurface->DrawText(*this, whole ? text : text.substr(0, static_cast<std::size_t>(count)), rect, format);
}
