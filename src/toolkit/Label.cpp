#include "Label.h"

#include <QFontMetricsF>
#include <cmath>

#include "QtConvert.h"

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {}

void TLabel::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Font = Font();
  canvas.Brush.Style = bsClear;
  canvas.DrawText(Caption(), -1, {0, 0, Width(), Height()}, DT_LEFT);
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

// While a form description loads, the size waits for the final caption and font.
void TLabel::AdjustSize() {
  if (ComponentLoading()) return;
  const QFontMetricsF metrics(ToQFont(Font()));
  const int width = static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(Caption()))));
  const int height = static_cast<int>(std::ceil(metrics.height()));
  SetBounds(Left(), Top(), width, height);
}
