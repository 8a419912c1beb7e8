#include <algorithm>
#include <cmath>

#include "OpenDemo.h"
#include "TextInk.h"
#include "UnitDemo.h"
#include "WorksheetFixture.h"

namespace {

struct ScreenSize {
  int Width, Height;
};
constexpr ScreenSize kScreens[] = {{1024, 600}, {1366, 768}, {1920, 1080}, {3840, 2160}};

// A view's texts at a screen's size: the content scaled to fill the screen, each label's
// ink measured with the face at the size it is drawn there.
class ScreenTextFit : public WorksheetFixture {
 protected:
  static double Scale(ScreenSize screen, int width, int height) {
    return std::min(screen.Width / double(width), screen.Height / double(height));
  }
  static QRectF Ink(const TLabel& label, double scale) {
    TFont font = label.Font();
    font.Height = static_cast<int>(std::lround(font.Height * scale));
    const TRect rect{0, 0, static_cast<int>(label.Width() * scale), static_cast<int>(label.Height() * scale)};
    return TextInk(font, label.Caption(), rect, DT_LEFT)
        .translated(label.Left() * scale, label.Top() * scale);
  }
  // Every visible text inside the content and clear of the other texts, except pairs that
  // the layout sets on each other by design.
  void ExpectTextsFit(const TForm& form, int width, int height, const std::string& view,
                      const std::function<bool(const TLabel&, const TLabel&)>& byDesign) {
    for (ScreenSize screen : kScreens) {
      const double scale = Scale(screen, width, height);
      const QRectF content(0, 0, width * scale, height * scale);
      const std::string at =
          view + " at " + std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
      for (TControl* control : form.Controls()) {
        auto* label = dynamic_cast<TLabel*>(control);
        if (!label || !label->Visible() || label->Caption().empty()) continue;
        EXPECT_TRUE(Encloses(content, Ink(*label, scale))) << at << ": " << label->Name() << " is cut";
        for (TControl* sibling : form.Controls()) {
          auto* other = dynamic_cast<TLabel*>(sibling);
          if (!other || other == label || !other->Visible() || other->Caption().empty() ||
              byDesign(*label, *other))
            continue;
          EXPECT_FALSE(Ink(*label, scale).intersects(Ink(*other, scale)))
              << at << ": " << label->Name() << " overlaps " << other->Name();
        }
      }
    }
  }
};

TEST_F(ScreenTextFit, TheFullScreenSheetAtEverySize) {
  Pick(Form->RadioGroupUnit, 1);
  QApplication::setActiveWindow(Form->Widget());
  QTest::keyClick(Form->Widget(), Qt::Key_F11);
  QTest::keyClick(Form->FullScreen->Widget(), Qt::Key_Space);  // the answers shown too
  // The reading aid stands on the heading's first characters, as ruby does.
  const auto ruby = [&](const TLabel& a, const TLabel& b) {
    return (&a == Form->Label001 && &b == Form->Label00) || (&a == Form->Label00 && &b == Form->Label001);
  };
  ExpectTextsFit(*Form, 1083, 743, "full-screen sheet", ruby);
}

TEST_F(ScreenTextFit, TheDemonstrationThermometerAtEverySize) {
  TFormDemo& demo = OpenDemo(*Form);
  const TThermometer& gauge = *demo.Thermometer1;
  QTest::keyClick(demo.View().Widget(), gauge.Value() > gauge.ValueMin() ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_FALSE(demo.LabelChange->Caption().empty());
  ExpectTextsFit(demo, TFormDemo::kContentWidth, TFormDemo::kContentHeight, "demonstration thermometer",
                 [](const TLabel&, const TLabel&) { return false; });
}

}  // namespace
