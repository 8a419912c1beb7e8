#include <QAccessible>
#include <QPushButton>
#include <vector>

#include "AccessibilityOn.h"
#include "FullScreenView.h"
#include "OpenDemo.h"
#include "UnitDemo.h"
#include "WorksheetFixture.h"

namespace {

// The demonstration thermometer through real input on its screen-filling view.
class Demo : public WorksheetFixture {
 protected:
  Demo() : Thermometer(&OpenDemo(*Form)) {
    View()->showNormal();
    View()->resize(840, 1306);  // twice the content
    Thermometer->Clock = [this] { return Now; };
  }
  // Lets more than a second pass, so that the next key press is a move of its own.
  void Pause() { Now += 2 * TFormDemo::kKeyRunMilliseconds; }
  QWidget* View() { return Thermometer->View().Widget(); }
  TThermometer& Gauge() const { return *Thermometer->Thermometer1; }
  // The view's point of a temperature on the gauge's scale.
  QPoint At(int value) const {
    const TFullScreenView& view = Thermometer->View();
    return QPoint(int(view.Origin().X + (Gauge().Left() + 75) * view.Scale()),
                  int(view.Origin().Y + (Gauge().Top() + Gauge().ValueToY(value) + 0.5) * view.Scale()));
  }
  std::string Change() const { return Thermometer->LabelChange->Caption(); }

  TFormDemo* Thermometer;
  std::uint64_t Now = 0;
};

TEST_F(Demo, AClickOrADragMovesTheColumnAndTheLastReadingStaysAsAMarker) {
  Pick(Form->RadioGroupLine, 2);
  Thermometer = &OpenDemo(*Form);
  View()->showNormal();
  View()->resize(840, 1306);
  QTest::mouseClick(View(), Qt::LeftButton, {}, At(20));
  EXPECT_EQ(Gauge().Value(), 20);
  QTest::mousePress(View(), Qt::LeftButton, {}, At(31));
  QMouseEvent drag(QEvent::MouseMove, QPointF(At(42)), View()->mapToGlobal(QPointF(At(42))), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(View(), &drag);
  QTest::mouseRelease(View(), Qt::LeftButton, {}, At(42));
  EXPECT_EQ(Gauge().Value(), 40) << "snapped to a line every 5";
  EXPECT_TRUE(Gauge().HasMarker());
  EXPECT_EQ(Gauge().Marker(), 20) << "the reading before the move";
  EXPECT_EQ(Change(), "20度 上がった");
}

TEST_F(Demo, KeysMoveItAndHHidesTheNumbers) {
  QTest::keyClick(View(), Qt::Key_PageUp);
  const int start = Gauge().Value();
  ASSERT_GE(start, 0);
  Pause();
  QTest::keyClick(View(), Qt::Key_PageDown);
  EXPECT_EQ(Gauge().Value(), start - 10);
  EXPECT_EQ(Gauge().Marker(), start);
  EXPECT_EQ(Change(), "10度 下がった");
  Pause();
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(Gauge().Marker(), start - 10);
  EXPECT_EQ(Change(), "1度 上がった");
  Pause();
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(Gauge().Value(), start - 10);
  EXPECT_EQ(Change(), "1度 下がった");
  QTest::keyClick(View(), Qt::Key_H);
  EXPECT_FALSE(Gauge().ShowNumbers());
  QTest::keyClick(View(), Qt::Key_H);
  EXPECT_TRUE(Gauge().ShowNumbers());
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_FALSE(Thermometer->View().Showing());
}

// Key presses without a pause of a second are one move, measured from where it began; a
// press at the scale's end changes nothing, the text neither.
TEST_F(Demo, ARunOfKeyPressesIsOneMove) {
  Form->ReplaceOwned<TFormDemo>(Form->SheetSettings(), 15);
  Thermometer = Form->FindOwned<TFormDemo>();
  Thermometer->Clock = [this] { return Now; };
  Thermometer->Present();
  ASSERT_EQ(Gauge().Value(), 15);
  for (int press = 0; press < 3; ++press) {
    QTest::keyClick(View(), Qt::Key_Down);
    Now += 300;
  }
  EXPECT_EQ(Gauge().Value(), 12);
  EXPECT_EQ(Gauge().Marker(), 15);
  EXPECT_EQ(Change(), "3度 下がった");
  Pause();
  QTest::keyClick(View(), Qt::Key_PageDown);
  QTest::keyClick(View(), Qt::Key_PageDown);
  QTest::keyClick(View(), Qt::Key_PageDown);
  ASSERT_EQ(Gauge().Value(), -18);
  EXPECT_EQ(Change(), "30度 下がった");
  Pause();
  QTest::keyClick(View(), Qt::Key_PageDown);
  ASSERT_EQ(Gauge().Value(), -20);
  Pause();
  QTest::keyClick(View(), Qt::Key_Down);
  EXPECT_EQ(Gauge().Value(), -20);
  EXPECT_EQ(Change(), "2度 下がった") << "nothing moved at the scale's end";
}

// The last reading shows from the back of a classroom: a line at least 3 pixels thick on
// a 1080-line screen, in a colour of its own.
TEST_F(Demo, TheLastReadingIsAThickMarkOnAProjector) {
  View()->resize(1920, 1080);
  QTest::keyClick(View(), Qt::Key_PageUp);
  const QImage image = View()->grab().toImage();
  const TFullScreenView& view = Thermometer->View();
  const int x = int(view.Origin().X + (Gauge().Left() + Gauge().Width() / 2 + 8) * view.Scale());
  int thickness = 0;
  for (int y = 0; y < image.height(); ++y) thickness += image.pixelColor(x, y) == QColor(0, 160, 0);
  EXPECT_GE(thickness, 3);
  EXPECT_LE(thickness, 10);
}

// By touch alone: a large button turns the numbers off and on, another ends.
TEST_F(Demo, TouchButtonsHideTheNumbersAndEnd) {
  QPushButton* numbers = nullptr;
  QPushButton* end = nullptr;
  for (QPushButton* button : View()->findChildren<QPushButton*>()) {
    if (button->text() == "すうじ") numbers = button;
    if (button->text() == "おわる") end = button;
  }
  ASSERT_TRUE(numbers && end);
  QTest::mouseClick(numbers, Qt::LeftButton);
  EXPECT_FALSE(Gauge().ShowNumbers());
  QTest::mouseClick(end, Qt::LeftButton);
  EXPECT_FALSE(Thermometer->View().Showing());
}

}  // namespace

namespace {

std::vector<std::string>* gDescriptions = nullptr;
void HearDescription(QAccessibleEvent* event) {
  if (gDescriptions && event->type() == QAccessible::DescriptionChanged && event->accessibleInterface())
    gDescriptions->push_back(event->accessibleInterface()->text(QAccessible::Description).toStdString());
}

// A screen reader hears the change text: the painted view describes what it shows.
TEST_F(Demo, TheChangeIsToldToScreenReaders) {
  TurnAccessibilityOn();
  std::vector<std::string> heard;
  gDescriptions = &heard;
  QAccessible::installUpdateHandler(HearDescription);
  QTest::keyClick(View(), Qt::Key_Down);
  QAccessible::installUpdateHandler(nullptr);
  gDescriptions = nullptr;
  QAccessibleInterface* view = QAccessible::queryAccessibleInterface(View());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->text(QAccessible::Name).toStdString(), Thermometer->Caption());
  const std::string description = view->text(QAccessible::Description).toStdString();
  EXPECT_NE(description.find(Change() + "。"), std::string::npos) << description;
  ASSERT_FALSE(heard.empty()) << "announced";
  EXPECT_NE(heard.back().find(Change()), std::string::npos);
}

}  // namespace
