#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <optional>

#include "Canvas.h"

class QPainter;

// Draws canvas calls with a QPainter, pixel for pixel as the platform's device context
// would: aliased, figures up to but not including their larger corner, lines without
// their end point, pens centred on the outline. Under a scaling painter (paper) the
// same calls become vector shapes.
class TPainterSurface : public TCanvasSurface {
public:
  explicit TPainterSurface(QPainter& painter);
  void MoveTo(const TCanvas& canvas, TPoint to) override;
  void LineTo(const TCanvas& canvas, TPoint from, TPoint to) override;
  void Rectangle(const TCanvas& canvas, TRect corners) override;
  void Ellipse(const TCanvas& canvas, TRect corners) override;
  void DrawText(const TCanvas& canvas, const std::string& text, TRect rect,
                unsigned format) override;

private:
  // A paint draws many texts in one font: it is looked up once.
  struct TFontInUse {
    TFont Font;
    QFont Face;
    QFontMetricsF Metrics;
  };
  const TFontInUse& FontInUse(const TFont& font);

  QPainter& FPainter;
  std::optional<TFontInUse> FFontInUse;
};
