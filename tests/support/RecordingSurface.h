#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

// Records every canvas call as it reaches the surface: its arguments in the surface's
// pixels, and the state it drew with (the pen and the font scaled as the canvas scales).
class RecordingSurface : public TCanvasSurface {
 public:
  struct Call {
    std::string Text;  // e.g. "Rectangle(6, 6, 145, 628)" or "DrawText(0, 94, 485, 136, 506)"
    TPen Pen;
    TBrush Brush;
    TFont Font;
  };

  void MoveTo(const TCanvas& canvas, TPoint to) override;
  void LineTo(const TCanvas& canvas, TPoint from, TPoint to) override;
  void Rectangle(const TCanvas& canvas, TRect corners) override;
  void Ellipse(const TCanvas& canvas, TRect corners) override;
  void DrawText(const TCanvas& canvas, const std::string& text, TRect rect, unsigned format) override;

  struct Text {
    std::string Label;
    TRect Rect;
    unsigned Format;
    TFont Font;
  };
  // A line as the pen covers it: from `From` up to, not including, `To`.
  struct Line {
    TPoint From, To;
    int PenWidth;
  };

  std::vector<Call> Calls;
  std::vector<Text> DrawnTexts;
  std::vector<Line> DrawnLines;
  // The call texts alone, in order.
  std::vector<std::string> Texts() const;
  // The calls whose text starts with the prefix.
  std::vector<Call> Starting(const std::string& prefix) const;

 private:
  void Add(const TCanvas& canvas, std::string text);
};
