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

// Units of `Scale` pixels from the pixel `Origin`. A point lands on the pixel nearest to
// where it falls (halves away from zero), and the origin is a whole pixel, so that
// drawings placed on whole pixels keep their rounding wherever they are placed.
struct TScaling {
  TPoint Origin;
  double Scale = 1;

  TPoint Pixel(TPointF at) const;
  TPoint Pixel(double x, double y) const { return Pixel(TPointF{x, y}); }
  // The point, in these units, of a pixel.
  TPointF At(TPoint pixel) const;
  // A length in pixels, rounded: a pen's width, a font's height, a radius.
  int Length(double length) const;
  // Units of `scale` of these from `origin`, a point in these units: the origin is that
  // point's pixel, so that what is drawn from it stays centred on it.
  TScaling Within(TPointF origin, double scale) const;
};

class TCanvas;

// Where a canvas's drawing goes: a painter on screen or paper, or a recorder in tests.
// Coordinates arrive in the surface's pixels, and a surface draws with the canvas's
// SurfacePen, Brush and SurfaceFont.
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
  // True when a layout pixel is larger than a device pixel on a screen, so that shapes
  // rounded apart may meet on one pixel.
  virtual bool Enlarged() const { return false; }
};

// Drawing state (pen, brush, font, pen position) that outlives each paint, with the
// drawing calls of the platform's device context. Without a surface, calls draw nothing.
// Coordinates, pen widths and font heights are in the canvas's units: pixels, unless a
// TScaled says otherwise.
class TCanvas {
 public:
  TPen Pen;
  TBrush Brush;
  TFont Font;

  // For as long as it lives, the canvas draws in units of `scale` of its units from
  // `origin`, a point in its units (see TScaling); then the units before it come back.
  // Pen widths and font heights scale with the units and keep at least a pixel; a pen of
  // width 0 stays one pixel wide. Scales nest.
  class TScaled {
   public:
    TScaled(TCanvas& canvas, TPointF origin, double scale);
    // Units of that scaling of the canvas's units.
    TScaled(TCanvas& canvas, const TScaling& scaling);
    ~TScaled();
    TScaled(const TScaled&) = delete;
    TScaled& operator=(const TScaled&) = delete;

   private:
    TCanvas& FCanvas;
    const TScaling FBefore;
  };
  // The canvas's units on its surface.
  const TScaling& Scaling() const { return FScaling; }
  // The pen and the font as the surface draws them, in its pixels.
  TPen SurfacePen() const;
  TFont SurfaceFont() const;

  // The pen's place on the surface, in its pixels.
  TPoint PenPos() const { return FPenPos; }
  void MoveTo(double X, double Y);
  void LineTo(double X, double Y);
  void Rectangle(double X1, double Y1, double X2, double Y2);
  void Ellipse(double X1, double Y1, double X2, double Y2);
  // An ellipse round the pixel of (X, Y), as far as the radius on every side of it: the
  // radius is scaled apart from the point, so that a mark stays round and centred on
  // its point at any scale.
  void Circle(double X, double Y, double radius);
  // MoveTo(X1, Y) and LineTo(X2, Y), where Y was rounded from exactY (see Rule).
  void Rule(double X1, double X2, double Y, long double exactY);
  // count -1 draws the whole text.
  void DrawText(const std::string& text, int count, const TRect& rect, unsigned format);

  TCanvasSurface* Surface() const { return FSurface; }
  bool Reduced() const { return FSurface && FSurface->Reduced(); }
  bool Enlarged() const { return FSurface && FSurface->Enlarged(); }
  void SetSurface(TCanvasSurface* surface) { FSurface = surface; }

 private:
  TCanvasSurface* FSurface = nullptr;
  TPoint FPenPos;
  TScaling FScaling;
};
