/*
 * Measures a caption with Qt's font metrics and paints it on the canvas in one line or several.
 * Painting and sizing split the caption through the same helper with the same metrics, so the
 * height set matches the lines drawn. A change of caption, font or wrapping, or of a wrapping
 * label's width, leads to a new measurement.
 */
#include "Label.h"

#include <QFontMetricsF>
#include <cmath>

#include "BrokenAtSpaces.h"
#include "QtConvert.h"

namespace {

// The caption's lines as painted: one, or as many as the width takes when it wraps.
QStringList LinesOf(const TLabel& label, const QFontMetricsF& metrics) {
  const QString caption = ToQString(label.Caption());
  return label.WordWrap() ? BrokenAtSpaces(caption, metrics, label.Width()) : QStringList{caption};
}

}  // namespace

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  // No filled box behind the text, so the parent's surface shows through.
  canvas.Brush.Style = bsClear;
  if (!FWordWrap) {
    canvas.DrawText(Caption(), -1, {0, 0, Width(), Height()}, DT_LEFT);
    return;
  }
  const QFontMetricsF metrics(ToQFont(Font()));
  const QStringList lines = LinesOf(*this, metrics);
  for (int i = 0; i < lines.size(); ++i) {
    // Rounded from the exact offset, not added up from rounded heights, so the error doesn't grow:
    // at 14.4 a line, tops are 0, 14 and 29.
    const int top = static_cast<int>(std::lround(i * metrics.height()));
    canvas.DrawText(FromQString(lines[i]), -1, {0, top, Width(), Height()}, DT_LEFT);
  }
}

bool TLabel::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  if (const int* wrap = std::get_if<int>(&value); wrap && name == "WordWrap") {
    SetWordWrap(*wrap != 0);
    return true;
  }
  return TGraphicControl::SetStoredProperty(name, value);
}

void TLabel::SetWordWrap(bool value) {
  if (value == FWordWrap) return;
  FWordWrap = value;
  AdjustSize();
  Invalidate();
}

void TLabel::CaptionChanged() {
  AdjustSize();
  Invalidate();
  AccessibleTextChanged();
}

void TLabel::FontChanged() {
  TGraphicControl::FontChanged();
  AdjustSize();
}

void TLabel::Loaded() {
  TGraphicControl::Loaded();
  AdjustSize();
}

// A wrapping label given another width breaks its lines anew.
void TLabel::Resize() {
  if (FWordWrap) AdjustSize();
  TGraphicControl::Resize();
}

// While a form description loads, the size waits for the final caption and font.
void TLabel::AdjustSize() {
  if (ComponentLoading()) return;
  const QFontMetricsF metrics(ToQFont(Font()));
  const QStringList lines = LinesOf(*this, metrics);
  int width = Width();
  // Without wrapping, LinesOf gives exactly one line, even for an empty caption, so front() is
  // valid.
  if (!FWordWrap) width = static_cast<int>(std::ceil(metrics.horizontalAdvance(lines.front())));
  const int height = static_cast<int>(std::ceil(lines.size() * metrics.height()));
  SetBounds(Left(), Top(), width, height);
}
