#pragma once

#include <string>

#include "Color.h"
#include "Font.h"
#include "Types.h"

enum TPenStyle : unsigned char { psSolid };
enum TBrushStyle : unsigned char { bsSolid, bsClear };

struct TPen {
  TPenStyle Style = psSolid;
  TColor Color = clBlack;
  int Width = 1;
  bool operator==(const TPen&) const = default;
};

struct TBrush {
  TBrushStyle Style = bsSolid;
  TColor Color = clWhite;
  bool operator==(const TBrush&) const = default;
};

// DrawText format flags.
constexpr unsigned DT_LEFT = 0x0;
constexpr unsigned DT_RIGHT = 0x2;

class TCanvas;

// Where a canvas's drawing goes: a painter on screen or paper, or a recorder in tests.
class TCanvasSurface {
 public:
  virtual ~TCanvasSurface() = default;
  virtual void MoveTo(const TCanvas& canvas, TPoint to) = 0;
  virtual void LineTo(const TCanvas& canvas, TPoint from, TPoint to) = 0;
  virtual void Rectangle(const TCanvas& canvas, TRect corners) = 0;
  virtual void Ellipse(const TCanvas& canvas, TRect corners) = 0;
  virtual void DrawText(const TCanvas& canvas, const std::string& text, TRect rect, unsigned format) = 0;
  // A horizontal line from `from` to `to` whose row was rounded from `exactY`. Painted at
  // another scale than 1:1 a surface may place it by `exactY` instead, so that rows evenly
  // spaced in the layout stay evenly spaced on the device.
  virtual void Rule(const TCanvas& canvas, TPoint from, TPoint to, long double exactY) {
    static_cast<void>(exactY);
    LineTo(canvas, from, to);
  }
  // True when a layout pixel is smaller than a device pixel here, so that neighbouring
  // shapes may land on one pixel.
  virtual bool Reduced() const { return false; }
};

// Drawing state (pen, brush, font, pen position) that outlives each paint, with the
// drawing calls of the platform's device context. Without a surface, calls draw nothing.
class TCanvas {
 public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint PenPos() const { return FPenPos; }
  void MoveTo(int X, int Y);
  void LineTo(int X, int Y);
  void Rectangle(int X1, int Y1, int X2, int Y2);
  void Ellipse(int X1, int Y1, int X2, int Y2);
  // MoveTo(X1, Y) and LineTo(X2, Y), where Y was rounded from exactY (see Rule).
  void Rule(int X1, int X2, int Y, long double exactY);
  // count -1 draws the whole text.
  void DrawText(const std::string& text, int count, const TRect& rect, unsigned format);

  TCanvasSurface* Surface() const { return FSurface; }
  bool Reduced() const { return FSurface && FSurface->Reduced(); }
  void SetSurface(TCanvasSurface* surface) { FSurface = surface; }

 private:
  TCanvasSurface* FSurface = nullptr;
  TPoint FPenPos;
};
