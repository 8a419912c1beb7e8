#include "TextFit.h"

#include <gtest/gtest.h>

#include <cmath>

#include "TextInk.h"

QRectF LabelInk(const TLabel& label, double scale) {
  TFont font = label.Font();
  font.Height = static_cast<int>(std::lround(font.Height * scale));
  const TRect rect{0, 0, static_cast<int>(label.Width() * scale), static_cast<int>(label.Height() * scale)};
  return TextInk(font, label.Caption(), rect, DT_LEFT).translated(label.Left() * scale, label.Top() * scale);
}

namespace {

QRectF Box(const TControl& control, double scale) {
  if (auto* label = dynamic_cast<const TLabel*>(&control)) return LabelInk(*label, scale);
  return QRectF(control.Left() * scale, control.Top() * scale, control.Width() * scale,
                control.Height() * scale);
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
    for (TControl* other : controls) {
      if (other == label || !ShowsSomething(*other) || (excused && excused(*label, *other))) continue;
      EXPECT_FALSE(ink.intersects(Box(*other, scale)))
          << state << ": " << label->Name() << " overlaps " << other->Name();
    }
  }
}
