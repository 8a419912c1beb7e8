#include <gtest/gtest.h>

#include "GaugeFixture.h"
#include "RecordingSurface.h"
#include "TextInk.h"

namespace {

// Every scale number and unit mark of a worksheet gauge, at every scale the settings panel
// can set, lies wholly inside its rectangle and clear of every scale line, with the
// installed face's own metrics. Lines every degree draw every line the other spacings draw.
class ThermometerTextFit : public GaugeFixture {
 protected:
  ThermometerTextFit() {
    MakeWorksheetGauge();
    Gauge->SetTypeScaleInterval(si01);
  }

  // The first fault of one paint, or empty.
  std::string FaultOfPaint() {
    RecordingSurface surface;
    Gauge->PaintTo(surface);
    for (const auto& text : surface.DrawnTexts) {
      const QRectF ink = TextInk(text.Font, text.Label, text.Rect, text.Format);
      const QRectF box(text.Rect.Left, text.Rect.Top, text.Rect.Right - text.Rect.Left,
                       text.Rect.Bottom - text.Rect.Top);
      if (!Encloses(box, ink)) return "\"" + text.Label + "\" is cut by its rectangle";
      for (const auto& line : surface.DrawnLines)
        if (line.From.Y == line.To.Y && ink.intersects(LineBand(line.From, line.To, line.PenWidth)))
          return "\"" + text.Label + "\" touches the scale line at y " + std::to_string(line.From.Y);
    }
    return "";
  }

  void ExpectFitAt(int minimum, int maximum) {
    Gauge->SetValueMax(maximum);
    Gauge->SetValueMin(minimum);
    const std::string fault = FaultOfPaint();
    EXPECT_EQ(fault, "") << "scale " << minimum << ".." << maximum;
  }
};

TEST_F(ThermometerTextFit, EveryNumberAndUnitMarkAtEveryReachableScale) {
  for (TTypeUnitKind unit : {ukJapanese, ukSign}) {
    for (TTypeCharacterDegree every : {cd10, cd20}) {
      Gauge->SetTypeUnitKind(unit);
      Gauge->SetTypeCharacterDegree(every);
      for (int maximum = -19; maximum <= 200; ++maximum) ExpectFitAt(-20, maximum);
      for (int minimum = -20; minimum <= 199; ++minimum) ExpectFitAt(minimum, 200);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
