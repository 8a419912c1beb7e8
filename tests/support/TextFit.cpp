/*
 * Checks that texts are neither cut nor covered, by comparing rectangles of ink computed from font
 * metrics instead of looking at pixels. Labels are painted into a RecordingSurface and the texts
 * it collected are measured by TextInk; a finished recording is measured the same way, together
 * with its lines. The gtest expectations let the loops go on, so one call can report several
 * failures.
 */
#include "TextFit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TextInk.h"

QRectF LabelInk(const TLabel& label, double scale) {
  // Each line as the label paints it, its font and place scaled.
  RecordingSurface drawing;
  // Painting leaves the label as it was; only its canvas draws.
  const_cast<TLabel&>(label).PaintTo(drawing);
  // Uniting the empty rectangle with the first ink gives that ink, so a caption of several lines
  // ends as one box around them.
  QRectF ink;
  for (const RecordingSurface::Text& text : drawing.DrawnTexts) {
    TFont font = text.Font;
    // The height is rounded while the rectangle's edges are cut towards zero: at scale 1.5 a
    // height of -13 becomes -20 and an edge at 13 becomes 19.
    font.Height = static_cast<int>(std::lround(font.Height * scale));
    const auto scaled = [scale](int length) { return static_cast<int>(length * scale); };
    const TRect rect{scaled(text.Rect.Left), scaled(text.Rect.Top), scaled(text.Rect.Right), scaled(text.Rect.Bottom)};
    ink = ink.united(TextInk(font, text.Label, rect, text.Format));
  }
  // The texts were recorded in the label's own coordinates; this moves them into its parent's,
  // where the other controls stand.
  return ink.translated(label.Left() * scale, label.Top() * scale);
}

namespace {

QRectF Bounds(const TControl& control, double scale) {
  return QRectF(control.Left() * scale, control.Top() * scale, control.Width() * scale,
                control.Height() * scale);
}

QRectF Box(const TControl& control, double scale) {
  if (auto* label = dynamic_cast<const TLabel*>(&control)) return LabelInk(*label, scale);
  return Bounds(control, scale);
}

bool ShowsSomething(const TControl& control) {
  auto* label = dynamic_cast<const TLabel*>(&control);
  return control.Visible() && !(label && label->Caption().empty());
}

}  // namespace

void ExpectTextsFit(const std::vector<TControl*>& controls, const QRectF& area, const std::string& state,
                    double scale, const std::function<bool(const TLabel&, const TControl&)>& excused) {
  for (TControl* control : controls) {
    auto* label = dynamic_cast<TLabel*>(control);
    if (!label || !ShowsSomething(*label)) continue;
    const QRectF ink = LabelInk(*label, scale);
    EXPECT_TRUE(Encloses(area, ink)) << state << ": " << label->Name() << " is cut";
    // A wrapping label keeps its width: a line wider than it is cut.
    if (label->WordWrap()) {
      const QRectF bounds = Bounds(*label, scale);
      EXPECT_TRUE(ink.left() >= bounds.left() && ink.right() <= bounds.right())
          << state << ": " << label->Name() << " runs out of its width";
    }
    for (TControl* other : controls) {
      // Two labels meet here twice, once from each side, so an excuse for the pair has to hold in
      // both orders.
      if (other == label || !ShowsSomething(*other) || (excused && excused(*label, *other))) continue;
      EXPECT_FALSE(ink.intersects(Box(*other, scale)))
          << state << ": " << label->Name() << " overlaps " << other->Name();
    }
  }
}

namespace {

QRectF Band(const RecordingSurface::Line& line) {
  if (line.From.X == line.To.X || line.From.Y == line.To.Y) return LineBand(line.From, line.To, line.PenWidth);
  // LineBand takes no slanted lines. From (0, 0) to (10, 20) with a pen of 3 the box runs from
  // (-1.5, -1.5) to (11.5, 21.5).
  const double half = std::max(1, line.PenWidth) / 2.0;
  return QRectF(QPointF(std::min(line.From.X, line.To.X) - half, std::min(line.From.Y, line.To.Y) - half),
                QPointF(std::max(line.From.X, line.To.X) + half, std::max(line.From.Y, line.To.Y) + half));
}

QRectF Ink(const RecordingSurface::Text& text) { return TextInk(text.Font, text.Label, text.Rect, text.Format); }

}  // namespace

void ExpectDrawnTextsReadable(const RecordingSurface& drawing, const std::function<bool(const std::string&)>& picked,
                              double scale, double pixels, const QRectF& area, const std::string& state) {
  int checked = 0;
  for (const RecordingSurface::Text& text : drawing.DrawnTexts) {
    if (!picked(text.Label)) continue;
    ++checked;
    const std::string name = state + ": \"" + text.Label + "\"";
    // A font height may be negative, hence the absolute value. The scale serves this check alone:
    // ink, lines and area are compared in the recording's own pixels.
    EXPECT_GE(std::abs(text.Font.Height) * scale, pixels) << name << " is too small";
    const QRectF ink = Ink(text);
    const TRect& r = text.Rect;
    EXPECT_TRUE(Encloses(QRectF(r.Left, r.Top, r.Right - r.Left, r.Bottom - r.Top), ink)) << name << " is cut by its rectangle";
    EXPECT_TRUE(Encloses(area, ink)) << name << " stands outside";
    for (const RecordingSurface::Line& line : drawing.DrawnLines)
      EXPECT_FALSE(ink.intersects(Band(line)))
          << name << " touches the line from " << line.From.X << "," << line.From.Y << " to " << line.To.X << ","
          << line.To.Y;
    for (const RecordingSurface::Text& other : drawing.DrawnTexts) {
      // Compared by address, so a second text with the same label still counts as another one.
      if (&other == &text || other.Label.empty()) continue;
      EXPECT_FALSE(ink.intersects(Ink(other))) << name << " overlaps \"" << other.Label << "\"";
    }
  }
  // Without this a filter that matches nothing would let the test pass with no text looked at.
  EXPECT_GT(checked, 0) << state << ": no text picked";
}
