#include "FullScreenView.h"
#include "OpenDemo.h"
#include "TextFit.h"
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
  // Every visible text inside the content and clear of the other texts, except pairs that
  // the layout sets on each other by design; at the scale that the view paints at.
  static void ExpectViewTextsFit(const TForm& form, TFullScreenView& fullScreen, int width, int height,
                                 const std::string& view,
                                 const std::function<bool(const TLabel&, const TLabel&)>& byDesign) {
    for (ScreenSize screen : kScreens) {
      fullScreen.Widget()->showNormal();
      fullScreen.Widget()->resize(screen.Width, screen.Height);
      const double scale = fullScreen.Scale();
      const QRectF content(0, 0, width * scale, height * scale);
      const std::string at =
          view + " at " + std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
      // Texts against texts: the gauges' own numbers are their business.
      ExpectTextsFit(form.Controls(), content, at, scale, [&](const TLabel& label, const TControl& other) {
        auto* text = dynamic_cast<const TLabel*>(&other);
        return !text || byDesign(label, *text);
      });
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
  ExpectViewTextsFit(*Form, *Form->FullScreen, 1083, 743, "full-screen sheet", ruby);
}

TEST_F(ScreenTextFit, TheDemonstrationThermometerAtEverySize) {
  TFormDemo& demo = OpenDemo(*Form);
  const TThermometer& gauge = *demo.Thermometer1;
  QTest::keyClick(demo.View().Widget(), gauge.Value() > gauge.ValueMin() ? Qt::Key_Down : Qt::Key_Up);
  ASSERT_FALSE(demo.LabelChange->Caption().empty());
  ExpectViewTextsFit(demo, demo.View(), TFormDemo::kContentWidth, TFormDemo::kContentHeight,
                     "demonstration thermometer", [](const TLabel&, const TLabel&) { return false; });
}

}  // namespace

namespace {

// The keys written under the thermometer read at 14 pixels or more on a netbook.
TEST_F(ScreenTextFit, TheDemonstrationsKeysReadWellOnANetbook) {
  TFormDemo& demo = OpenDemo(*Form);
  demo.View().Widget()->showNormal();
  demo.View().Widget()->resize(1024, 600);
  ASSERT_FALSE(demo.LabelKeys->Caption().empty());
  EXPECT_GE(std::abs(demo.LabelKeys->Font().Height) * demo.View().Scale(), 14);
}

}  // namespace
