#pragma once

#include <QRectF>
#include <string>

#include "Canvas.h"
#include "Font.h"

// Where the ink of a text lands when the canvas draws it into `rect` with `format`, from
// the installed face's own metrics: placed as the painter surface places it (top of the
// rectangle, left- or right-aligned), not yet clipped.
QRectF TextInk(const TFont& font, const std::string& text, const TRect& rect, unsigned format);

// The pixels a line of the canvas covers: from `from` up to, not including, `to`, with the
// pen's band centred on it. Only horizontal and vertical lines.
QRectF LineBand(TPoint from, TPoint to, int penWidth);

// True when b lies wholly inside a.
bool Encloses(const QRectF& a, const QRectF& b);
