#include <algorithm>
#include <string>

#include "Thermometer.h"

// Painting, in the order the picture is layered: board, bulb ring, tube, bulb, scale
// lines, numbers, unit marks, the cleared tube, then the column on top.

namespace {
int R(long double x) { return TThermometer::RoundOff(x); }

bool IsMultiple(long long i, int n) { return i % n == 0; }
}  // namespace

void TThermometer::Paint() {
  const TLayout layout = Layout();
  const int W = Width();
  const int H = Height();
  PaintBoard(W, H);
  PaintBulbRing(W, layout);
  PaintTube(W, layout);
  PaintBulb(W, layout);
  PaintScaleLines(W, layout);
  PaintScaleNumbers(W, layout);
  PaintUnitMarks(W, layout);
  ClearTube(W, layout);
  // Painted reduced or enlarged, the cleared tube and its outline can meet on one device
  // pixel; the outline is drawn again so that it wins there. At full size they never meet.
  if (Canvas().Reduced() || Canvas().Enlarged()) {
    Canvas().Pen = {psSolid, clBlack, 1};
    PaintTube(W, layout);
  }
  // An empty tube keeps its liquid in the bulb.
  PaintColumn(FShowColumn ? ValueToY(FValue) : layout.BulbTop);
  if (FHasMarker) PaintMarker(W);
}

// With the ends equal there is nothing to divide by, and with the bottom above the top
// there is nothing to visit: both show no scale, as does a range too wide to rule.
bool TThermometer::ScaleDrawable() const {
  const long long span = static_cast<long long>(FValueMax) - FValueMin;
  return span > 0 && span < kMaxScaleValues;
}

void TThermometer::PaintBoard(int W, int H) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, clBlack, FWidthOutline};
  canvas.Brush = {bsSolid, FBoardColor};
  if (FWidthOutline == 0) return;
  const long double half = FWidthOutline / 2.0L;
  canvas.Rectangle(R(half + FMargin), R(half + FMargin), R(W - FMargin - half), R(H - FMargin - half));
}

void TThermometer::PaintBulbRing(int W, const TLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, clBlack, 1};
  canvas.Brush.Style = bsClear;
  const long double centre = W / 2.0L, radius = layout.BulbSize / 2.0L;
  canvas.Ellipse(R(centre - radius - 2), R(layout.BulbTop - 2.0L), R(centre + radius + 2),
                 R(layout.BulbBottom + 2.0L));
}

void TThermometer::PaintTube(int W, const TLayout& layout) {
  TCanvas& canvas = Canvas();
  const long double centre = W / 2.0L, half = FBarWidth / 2.0L;
  // The column covers the tube's outline below its top; an empty tube is outlined down
  // to the bulb.
  const int level = FShowColumn ? ValueToY(FValue) : layout.BulbTop;
  canvas.MoveTo(R(centre - half), level);
  canvas.LineTo(R(centre - half), R(layout.ScaleTopY - 5.0L));
  canvas.LineTo(R(centre), R(layout.ScaleTopY - 15.0L));
  canvas.LineTo(R(centre + half), R(layout.ScaleTopY - 5.0L));
  canvas.LineTo(R(centre + half), level);
}

void TThermometer::PaintBulb(int W, const TLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, FBarColor, FWidthOutline};
  canvas.Brush = {bsSolid, FBarColor};
  const long double centre = W / 2.0L, radius = layout.BulbSize / 2.0L;
  canvas.Ellipse(R(centre - radius), layout.BulbTop, R(centre + radius), layout.BulbBottom);
}

void TThermometer::PaintScaleLines(int W, const TLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = clBlack;
  const bool drawable = ScaleDrawable();
  const auto pass = [&](int penWidth, long double halfLength, auto drawsAt) {
    // The width is set before the check: the canvas keeps it for the next paint, so a
    // scale too long to rule leaves the pen as a ruled one would, and the paints that
    // follow it look the same either way.
    canvas.Pen.Width = penWidth;
    if (!drawable) return;
    const int left = R(W / 2.0L - halfLength), right = R(W / 2.0L + halfLength);
    for (long long i = FValueMin; i <= FValueMax; ++i) {
      if (!drawsAt(i)) continue;
      const long double y = UnroundedY(i, layout);
      canvas.Rule(left, right, R(y), y);
    }
  };
  const TTypeScaleInterval interval = FTypeScaleInterval;
  pass(FWidthScale1Degree, W / 16.0L, [&](long long i) { return interval == si01 && !IsMultiple(i, 5); });
  pass(FWidthScale1Degree, W / 16.0L,
       [&](long long i) { return interval == si02 && IsMultiple(i, 2) && !IsMultiple(i, 10); });
  pass(FWidthScale5Degree, W / 8.0L, [&](long long i) {
    return (IsMultiple(i, 5) && !IsMultiple(i, 10) && interval == si05) ||
           (interval == si01 && IsMultiple(i, 5));
  });
  pass(FWidthScale10Degree, W / 6.0L, [&](long long i) { return IsMultiple(i, 10); });
}

void TThermometer::SetTextState() {
  TCanvas& canvas = Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = clBlack;
  canvas.Brush.Style = bsClear;
  canvas.Font.SetSize(FFontSizeDegree);
  canvas.Font.Color = clWindowText;
}

TRect TThermometer::RightTextRect(int W, int top, int bottom) const {
  const long double fs = FFontSizeDegree;
  return {R(W / 2.0L + W / 6.0L - 4 * fs / 3 + 15), top, R(W / 2.0L + W / 6.0L + 4 * fs / 3 + 15), bottom};
}

TRect TThermometer::LeftTextRect(int W, int top, int bottom) const {
  const long double fs = FFontSizeDegree;
  return {R(W / 2.0L - W / 6.0L - 10 * fs / 3 + 15), top, R(W / 2.0L - W / 6.0L - 4 * fs / 3 + 15), bottom};
}

void TThermometer::PaintScaleNumbers(int W, const TLayout& layout) {
  SetTextState();
  if (!ScaleDrawable() || !FShowNumbers) return;
  TCanvas& canvas = Canvas();
  const long double offset = 2 * static_cast<long double>(FFontSizeDegree) / 3;
  const int every = NumberInterval(FTypeCharacterDegree);
  for (long long i = FValueMin; i <= FValueMax; ++i) {
    const long double y = UnroundedY(i, layout);
    const int top = R(y - offset), bottom = R(y + offset);
    const bool drawn = IsMultiple(i, every);
    // The label's text and rectangle are written for every degree, drawn or not: after a
    // paint they name the scale's top, which readers of the control rely on whether or
    // not that degree has a number.
    FLabelText = std::to_string(i);
    FLabelRect = RightTextRect(W, top, bottom);
    if (drawn) canvas.DrawText(FLabelText, -1, FLabelRect, DT_RIGHT);
    FLabelRect = LeftTextRect(W, top, bottom);
    if (drawn) canvas.DrawText(FLabelText, -1, FLabelRect, DT_RIGHT);
  }
}

void TThermometer::PaintUnitMarks(int W, const TLayout& layout) {
  SetTextState();
  TCanvas& canvas = Canvas();
  FLabelText = FTypeUnitKind == ukSign ? "℃" : "度";
  FLabelRect = RightTextRect(W, layout.UnitTextTop, layout.UnitTextBottom);
  canvas.DrawText(FLabelText, -1, FLabelRect, DT_RIGHT);
  FLabelRect = LeftTextRect(W, layout.UnitTextTop, layout.UnitTextBottom);
  canvas.DrawText(FLabelText, -1, FLabelRect, DT_RIGHT);
}

void TThermometer::ClearTube(int W, const TLayout& layout) {
  TCanvas& canvas = Canvas();
  canvas.Pen.Style = psSolid;
  canvas.Pen.Color = FBoardColor;
  canvas.Brush = {bsSolid, FBoardColor};
  const long double centre = W / 2.0L, half = FBarWidth / 2.0L;
  canvas.Rectangle(R(centre - half + 1), R(layout.BulbBottom - layout.BulbSize / 2.0L), R(centre + half),
                   layout.ScaleTopY);
}

// The column rises from the bulb's middle.
int TThermometer::ColumnFoot() const {
  const TLayout layout = Layout();
  return R(layout.BulbBottom - layout.BulbSize / 2.0L);
}

TRect TThermometer::ColumnRect(int top) const {
  const long double centre = Width() / 2.0L, half = FBarWidth / 2.0L;
  const int foot = ColumnFoot();
  return {R(centre - half), std::min(top, foot), R(centre + half), std::max(top, foot)};
}

void TThermometer::PaintColumn(int top) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, FBarColor, 1};
  canvas.Brush = {bsSolid, FBarColor};
  const TRect column = ColumnRect(top);
  canvas.Rectangle(column.Left, ColumnFoot(), column.Right, top);
}

void TThermometer::PaintMarker(int W) {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, FMarkerColor, 1};
  canvas.Brush = {bsSolid, FMarkerColor};
  const int y = ValueToY(FMarker);
  const long double half = FBarWidth / 2.0L + 8;
  const int top = y - FMarkerThickness / 2;
  canvas.Rectangle(R(W / 2.0L - half), top, R(W / 2.0L + half), top + FMarkerThickness);
}
