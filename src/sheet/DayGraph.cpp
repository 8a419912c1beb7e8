#include "DayGraph.h"

#include <algorithm>
#include <cmath>

#include "Canvas.h"
#include "Events.h"
#include "Font.h"

TDayGraph::TDayGraph(TComponent* AOwner) : TCustomControl(AOwner) {
  SetColor(clWhite);
  SetTakesFocus(true);
}

void TDayGraph::SetUnit(const std::string& unit) {
  FUnit = unit;
  Invalidate();
}

void TDayGraph::SetRange(const TDayGraphRange& range) {
  FRange = range;
  FPoints = {};
  FMarks = {};
  FChosen = 0;
  Invalidate();
  DescribeChosenHour();
}

void TDayGraph::SetPoint(int hour, std::optional<int> value) {
  if (hour < 0 || hour >= kGaugeCount) return;
  if (value) value = std::clamp(*value, FRange.Low, FRange.High);
  FPoints[static_cast<std::size_t>(hour)] = value;
  Invalidate();
  DescribeChosenHour();
}

void TDayGraph::ShowMark(int hour, TQuestionState state, int right) {
  if (hour < 0 || hour >= kGaugeCount) return;
  FMarks[static_cast<std::size_t>(hour)] = {state, right};
  // The keys move on to the first hour still to draw.
  for (int open = 0; open < kGaugeCount && !Open(FChosen); ++open)
    if (Open(open)) ChooseHour(open);
  Invalidate();
  DescribeChosenHour();
}

bool TDayGraph::Open(int hour) const {
  return hour >= 0 && hour < kGaugeCount && FMarks[static_cast<std::size_t>(hour)].State == qsOpen;
}

// The sheet's graph and its captions, as large as the control holds them inside the
// focus frame's room, centred.
TDaySheetPlace TDayGraph::Place() const {
  const TRect box = DayGraphBox(kLettering);
  const double scale =
      std::max(0.01, std::min(static_cast<double>(Width() - 2 * kFocusRoom) / (box.Right - box.Left),
                              static_cast<double>(Height() - 2 * kFocusRoom) / (box.Bottom - box.Top)));
  const double spareX = Width() - (box.Right - box.Left) * scale;
  const double spareY = Height() - (box.Bottom - box.Top) * scale;
  return {{static_cast<int>(std::lround(spareX / 2 - box.Left * scale)),
           static_cast<int>(std::lround(spareY / 2 - box.Top * scale))},
          scale};
}

void TDayGraph::SetShadesChosenHour(bool value) {
  FShadesChosenHour = value;
  Invalidate();
}

void TDayGraph::ChooseHour(int hour) {
  FChosen = std::clamp(hour, 0, kGaugeCount - 1);
  Invalidate();
  DescribeChosenHour();
}

void TDayGraph::Place(int hour, std::optional<int> value) {
  if (!Open(hour) || FPoints[static_cast<std::size_t>(hour)] == value) return;
  SetPoint(hour, value);
}

void TDayGraph::MouseDown(int X, int Y) {
  const TDayGraphSpot spot = DayGraphSpotAt(Place(), FRange, {X, Y});
  if (!Open(spot.Hour)) return;
  ChooseHour(spot.Hour);
  Place(spot.Hour, spot.Value);
}

void TDayGraph::MouseDrag(int X, int Y) { MouseDown(X, Y); }

bool TDayGraph::KeyDown(int key) {
  const auto at = static_cast<std::size_t>(FChosen);
  switch (key) {
    case VK_RETURN:
      FireEvent(OnReturn, this);
      return true;
    case VK_LEFT:
    case VK_RIGHT: {
      // Over the hours already marked right, to the next one still to draw.
      const int step = key == VK_RIGHT ? 1 : -1;
      int next = FChosen + step;
      while (next >= 0 && next < kGaugeCount && !Open(next)) next += step;
      if (next < 0 || next >= kGaugeCount) return false;
      ChooseHour(next);
      return true;
    }
    case VK_UP:
    case VK_DOWN: {
      const std::optional<int> before = at > 0 ? FPoints[at - 1] : std::nullopt;
      const int start = before.value_or(HalfWayUp(FRange));
      Place(FChosen, FPoints[at] ? *FPoints[at] + (key == VK_UP ? 1 : -1) : start);
      return true;
    }
    case VK_DELETE:
    case VK_BACK:
      Place(FChosen, std::nullopt);
      return true;
    default:
      return false;
  }
}

TNotifyEvent* TDayGraph::FindEvent(const std::string& name) {
  return name == "OnReturn" ? &OnReturn : TCustomControl::FindEvent(name);
}

bool TDayGraph::AccessibleValue(TAccessibleValue& value) const {
  if (!Open(FChosen)) return false;
  value = {FPoints[static_cast<std::size_t>(FChosen)].value_or(FRange.Low), FRange.Low, FRange.High, 1};
  return true;
}

void TDayGraph::SetAccessibleValue(int value) { Place(FChosen, std::clamp(value, FRange.Low, FRange.High)); }

// An hour as a screen reader says it: its point, and once marked, the mark in words.
std::string TDayGraph::HourSaid(int hour) const {
  const std::optional<int> point = FPoints[static_cast<std::size_t>(hour)];
  std::string said =
      HourName(hour) + "：" + (point ? UnitText(utReading, FUnit, *point) : std::string("てん なし"));
  const THourMark& mark = FMarks[static_cast<std::size_t>(hour)];
  if (mark.State == qsRight) said += " せいかい";
  if (mark.State == qsWrong) said += " ちがいます。こたえ " + UnitText(utReading, FUnit, mark.Right);
  return said;
}

// The chosen hour first; then the marks of the others, which the keys pass over once
// marked, so that a pupil who cannot see the rings and crosses still hears each of them.
void TDayGraph::DescribeChosenHour() {
  std::string description = HourSaid(FChosen);
  for (int hour = 0; hour < kGaugeCount; ++hour)
    if (hour != FChosen && !Open(hour)) description += "。" + HourSaid(hour);
  SetAccessibleDescription(description);
  AccessibleValueChanged();
}

void TDayGraph::Paint() {
  TCanvas& canvas = Canvas();
  const TDaySheetPlace place = Place();
  // The hour that the keys move, lightly shaded while it can still be drawn: a column
  // wide, from a little above its top point to its foot point. Its edges are counted in
  // the control's pixels from where those two points land, which no single scale of the
  // sheet's units would keep.
  if (FShadesChosenHour && Open(FChosen)) {
    const TPoint top = DayGraphPoint(place, FRange, FChosen, FRange.High);
    const TPoint bottom = DayGraphPoint(place, FRange, FChosen, FRange.Low);
    const int halfColumn =
        std::max(1, (DayGraphPoint(place, FRange, 1, 0).X - DayGraphPoint(place, FRange, 0, 0).X) / 2);
    canvas.Pen = {psSolid, RGB(214, 234, 255), 1};
    canvas.Brush = {bsSolid, RGB(214, 234, 255)};
    canvas.Rectangle(top.X - halfColumn + 1, top.Y - 8, top.X + halfColumn, bottom.Y + 1);
  }
  PaintDayGraph(canvas, place, FRange, FPoints, FUnit, kLettering);
  // The marks stand at the points, in the sheet's units: a ring round a right one, a ×
  // beside a wrong one with a smaller ring where it belongs.
  const TCanvas::TScaled onSheet(canvas, place);
  constexpr int kRing = 15;
  const auto ring = [&](TPointF at, int radius) {
    canvas.Pen = {psSolid, clRed, 3};
    canvas.Brush.Style = bsClear;
    canvas.Circle(at.X, at.Y, radius);
  };
  for (int hour = 0; hour < kGaugeCount; ++hour) {
    const THourMark& mark = FMarks[static_cast<std::size_t>(hour)];
    const std::optional<int> point = FPoints[static_cast<std::size_t>(hour)];
    if (mark.State == qsOpen || !point) continue;
    const TPointF at = DayGraphAt(FRange, hour, *point);
    if (mark.State == qsRight) {
      ring(at, kRing);
      continue;
    }
    {
      // Placed from the point's pixel, as the ring round it is.
      const TCanvas::TScaled fromPoint(canvas, at, 1);
      canvas.Brush.Style = bsClear;
      canvas.Font = TFont{kProportionalGothic, -2 * kRing, false, clBlue};
      canvas.DrawText("×", -1, {kRing / 2, -kRing - 4, 3 * kRing, kRing}, DT_LEFT);
    }
    ring(DayGraphAt(FRange, hour, mark.Right), kRing * 2 / 3);
  }
}
