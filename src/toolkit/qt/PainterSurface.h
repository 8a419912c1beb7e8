#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QRectF>
#include <optional>
#include <vector>

#include "Canvas.h"

class QPainter;

// Draws canvas calls with a QPainter, pixel for pixel as the platform's device context
// would: aliased, figures up to but not including their larger corner, lines without
// their end point, pens centred on the outline. Under a scaling painter (paper) the
// same calls become vector shapes. Fills may wait in the surface until another kind of
// call, Flush or the surface's end, so the painter must outlive it; the painter's pen,
// brush and font are the surface's to set while it draws.
class TPainterSurface : public TCanvasSurface {
 public:
  // Texts drawn as the face's glyphs, or as their outlines: a picture for another
  // program, which may not have the face, keeps the shapes that the window shows.
  enum TTexts : unsigned char { txGlyphs, txOutlines };
  explicit TPainterSurface(QPainter& painter, TTexts texts = txGlyphs);
  ~TPainterSurface() override;
  TPainterSurface(const TPainterSurface&) = delete;
  TPainterSurface& operator=(const TPainterSurface&) = delete;

  // Hands the fills still held to the painter; before the painter moves to another page.
  void Flush();

  void MoveTo(const TCanvas& canvas, TPoint to) override;
  void LineTo(const TCanvas& canvas, TPoint from, TPoint to) override;
  void Rectangle(const TCanvas& canvas, TRect corners) override;
  void Ellipse(const TCanvas& canvas, TRect corners) override;
  void Rule(const TCanvas& canvas, TPoint from, TPoint to, long double exactY) override;
  void DrawText(const TCanvas& canvas, const std::string& text, TRect rect, unsigned format) override;
  bool Reduced() const override;
  bool Enlarged() const override;

 private:
  // A paint draws many texts in one font: it is looked up once.
  struct TFontInUse {
    TFont Font;
    QFont Face;
    QFontMetricsF Metrics;
  };
  const TFontInUse& FontInUse(const TFont& font);
  // Fills of one colour in a row reach the painter as one call, so that a printer's
  // engine writes one fill for a whole scale instead of one per line.
  void Fill(const QRectF& rect, const QColor& color);
  bool OnPaper() const;
  bool OneToOne() const;

  QPainter& FPainter;
  const TTexts FTexts;
  std::optional<TFontInUse> FFontInUse;
  std::vector<QRectF> FPendingFills;
  QColor FPendingColor;
};
