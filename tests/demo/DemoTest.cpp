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
  }
  QWidget* View() { return Thermometer->View().Widget(); }
  TThermometer& Gauge() const { return *Thermometer->Thermometer1; }
  // The view's point of a temperature on the gauge's scale.
  QPoint At(int value) const {
    return QPoint(2 * (Gauge().Left() + 75), 2 * (Gauge().Top() + Gauge().ValueToY(value)) + 1);
  }
  std::string Change() const { return Thermometer->LabelChange->Caption(); }

  TFormDemo* Thermometer;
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
  QTest::keyClick(View(), Qt::Key_PageDown);
  EXPECT_EQ(Gauge().Value(), start - 10);
  EXPECT_EQ(Gauge().Marker(), start);
  EXPECT_EQ(Change(), "10度 下がった");
  QTest::keyClick(View(), Qt::Key_Up);
  EXPECT_EQ(Gauge().Marker(), start - 10);
  EXPECT_EQ(Change(), "1度 上がった");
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

}  // namespace
