/*
 * Checks how a pupil sets the gauge by mouse, touch, keys and accessibility. These routes are
 * expected to end on a line inside the scale, and the first press, key or tap also makes the
 * hidden column visible. NearestLine is tested alone first, since the later tests rely on its
 * snapping. The last test paints the gauge to see what an empty tube, a filled one and a marker
 * add to the drawing.
 */
#include <QAccessible>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "GaugeFixture.h"
#include "RecordingSurface.h"

namespace {

// The gauge as a pupil sets it: pointer and keys, snapping to the scale's lines.
class ThermometerInput : public GaugeFixture {
 protected:
  // Starts with an empty tube that accepts input. The host is shown because the touch test needs
  // its native window, which windowHandle() returns only once it exists.
  ThermometerInput() {
    MakeWorksheetGauge();
    Gauge->SetShowColumn(false);
    Gauge->SetInteractive(true);
    Host->Show();
  }
  QWidget* Widget() const { return Gauge->Widget(); }
  // A press at the y of a temperature, a little off it.
  void PressNear(int value, int offset = 0) {
    // x = 75 lies inside the tube, which is painted from 73 to 78. ValueToY gives the height, so
    // the test does not depend on pixel positions of the scale.
    QTest::mousePress(Widget(), Qt::LeftButton, {}, QPoint(75, Gauge->ValueToY(value) + offset));
    QTest::mouseRelease(Widget(), Qt::LeftButton, {}, QPoint(75, Gauge->ValueToY(value) + offset));
  }
};

TEST_F(ThermometerInput, NearestLineSnapsToTheLinesInsideTheScale) {
  // Halfway values go up: 12.5 to 13, 13 to 14 with lines every 2, and 17.5 to 20 with lines every
  // 5. Values beyond the scale take its end line.
  const struct {
    TTypeScaleInterval interval;
    long double value;
    int line;
  } cases[] = {{si01, 12.4L, 12}, {si01, 12.5L, 13}, {si02, 13.0L, 14}, {si02, 12.9L, 12},  {si05, 17.4L, 15},
               {si05, 17.5L, 20}, {si05, -30, -20},  {si05, 500, 100},  {si01, -20.4L, -20}};
  for (const auto& c : cases) {
    Gauge->SetTypeScaleInterval(c.interval);
    EXPECT_EQ(Gauge->NearestLine(c.value), c.line) << static_cast<double>(c.value);
  }
  // -17 is now the bottom of the scale but not a line, since lines stay at multiples of 5.
  Gauge->SetValueMin(-17);
  Gauge->SetTypeScaleInterval(si05);
  EXPECT_EQ(Gauge->NearestLine(-17), -15) << "the nearest line inside the scale";
}

TEST_F(ThermometerInput, APressOrADragSetsTheColumnToTheNearestLine) {
  Gauge->SetTypeScaleInterval(si02);
  EXPECT_FALSE(Gauge->ShowColumn());
  PressNear(31, -1);
  EXPECT_TRUE(Gauge->ShowColumn());
  // There is no line at 31 with lines every 2, and the press is one pixel off, so 30 and 32 are
  // both accepted.
  EXPECT_EQ(Gauge->Value() % 2, 0);
  EXPECT_NEAR(Gauge->Value(), 31, 1);
  QTest::mousePress(Widget(), Qt::LeftButton, {}, QPoint(75, Gauge->ValueToY(10)));
  // A move changes no button, so the event names none and reports the left one as held, which
  // makes it a drag.
  QMouseEvent drag(QEvent::MouseMove, QPointF(75, Gauge->ValueToY(50)), Widget()->mapToGlobal(QPointF(75, 0)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Widget(), &drag);
  QTest::mouseRelease(Widget(), Qt::LeftButton, {}, QPoint(75, Gauge->ValueToY(50)));
  EXPECT_EQ(Gauge->Value(), 50);
  PressNear(500);
  EXPECT_EQ(Gauge->Value(), 100) << "above the scale: its top line";
}

TEST_F(ThermometerInput, KeysMoveOneLineOrTenDegrees) {
  Gauge->SetTypeScaleInterval(si05);
  Widget()->setFocus();
  QTest::keyClick(Widget(), Qt::Key_Up);
  EXPECT_TRUE(Gauge->ShowColumn());
  EXPECT_EQ(Gauge->Value(), -20) << "the first key shows the column at the bottom line";
  QTest::keyClick(Widget(), Qt::Key_Up);
  EXPECT_EQ(Gauge->Value(), -15);
  // Ten degrees are two lines here: -15 becomes -5, while the Down key that follows moves one
  // line, to -10.
  QTest::keyClick(Widget(), Qt::Key_PageUp);
  EXPECT_EQ(Gauge->Value(), -5);
  QTest::keyClick(Widget(), Qt::Key_Down);
  EXPECT_EQ(Gauge->Value(), -10);
  QTest::keyClick(Widget(), Qt::Key_PageDown);
  QTest::keyClick(Widget(), Qt::Key_PageDown);
  EXPECT_EQ(Gauge->Value(), -20) << "held at the bottom";
  Gauge->SetInteractive(false);
  QTest::keyClick(Widget(), Qt::Key_Up);
  EXPECT_EQ(Gauge->Value(), -20);
}

// A tap on a touch screen sets the column as a press does.
TEST_F(ThermometerInput, ATapSetsTheColumn) {
  Gauge->SetTypeScaleInterval(si05);
  QPointingDevice* screen = QTest::createTouchDevice();
  // As the window system delivers it: to the window, at the point of the gauge.
  Host->SetBounds(0, 0, 400, 800);
  QWindow* window = Host->Widget()->windowHandle();
  // Touch points are given in the window's coordinates, so the gauge's own point is mapped to the
  // host first. The two extra pixels must still snap to 30.
  const QPoint at = Widget()->mapTo(Host->Widget(), QPoint(75, Gauge->ValueToY(30) + 2));
  QTest::touchEvent(window, screen).press(0, at, window);
  QTest::touchEvent(window, screen).release(0, at, window);
  EXPECT_TRUE(Gauge->ShowColumn());
  EXPECT_EQ(Gauge->Value(), 30);
}

// Screen readers and switch access read and set the value through Qt's value interface.
TEST_F(ThermometerInput, ReportsAndTakesItsValueThroughAccessibility) {
  Gauge->SetTypeScaleInterval(si02);
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Widget());
  ASSERT_NE(accessible, nullptr);
  EXPECT_EQ(accessible->role(), QAccessible::Slider);
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->minimumValue().toInt(), -20);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  EXPECT_EQ(value->minimumStepSize().toInt(), 2);
  value->setCurrentValue(23);
  EXPECT_EQ(Gauge->Value(), 24) << "snapped to a line";
  EXPECT_EQ(value->currentValue().toInt(), 24);
  Gauge->SetInteractive(false);
  // Asked for again instead of using the earlier pointer, because the answer depends on whether
  // the gauge is interactive now.
  EXPECT_EQ(accessible->valueInterface(), nullptr) << "a gauge that is only read has no value to set";
}

// An empty tube paints the liquid in the bulb only; a marker paints one thin bar across the tube; the
// worksheet's gauge (column, no marker) paints as it always did.
TEST_F(ThermometerInput, AnEmptyTubeAndAMarker) {
  Gauge->SetValue(40);
  // Paints onto a new surface at each call, so the counts below belong to one painting and do not
  // add up.
  const auto rectangles = [&] {
    RecordingSurface surface;
    Gauge->PaintTo(surface);
    return surface.Starting("Rectangle");
  };
  const auto empty = rectangles();
  // The three are the board, the clearing of the tube and the liquid, in that order, so back() is
  // the liquid.
  ASSERT_EQ(empty.size(), 3u);
  EXPECT_EQ(empty.back().Text, "Rectangle(73, 611, 78, " + std::to_string(Gauge->Layout().BulbTop) + ")")
      << "the liquid stays in the bulb";
  Gauge->SetShowColumn(true);
  EXPECT_EQ(rectangles().back().Text, "Rectangle(73, 611, 78, " + std::to_string(Gauge->ValueToY(40)) + ")");
  Gauge->SetMarker(20);
  const auto withMarker = rectangles();
  ASSERT_EQ(withMarker.size(), 4u);
  const int y = Gauge->ValueToY(20);
  // The bar runs from one pixel above the marker's height to one below, and from x 65 to 86, past
  // both sides of the tube. It comes last, so the liquid cannot cover it.
  EXPECT_EQ(withMarker.back().Text,
            "Rectangle(65, " + std::to_string(y - 1) + ", 86, " + std::to_string(y + 1) + ")");
  EXPECT_EQ(withMarker.back().Brush, (TBrush{bsSolid, clBlue}));
  Gauge->ClearMarker();
  EXPECT_EQ(rectangles().size(), 3u);
  Gauge->SetMarker(20);
  EXPECT_EQ(rectangles().size(), 4u) << "a marker set again where it was before it was cleared";
}

}  // namespace
