#include <QImage>
#include <QWidget>

#include "RecordingSurface.h"
#include "ScopedValue.h"
#include "TextFit.h"
#include "UnitDay.h"
#include "WorksheetFixture.h"

namespace {

// A sunny day on the classroom's screen, through real clicks and keys on its view.
class DayOnScreen : public WorksheetFixture {
 protected:
  DayOnScreen() : Day(std::make_unique<TFormDay>(nullptr, Form->SheetSettings(), kDay)) {
    Day->Present();
    View()->showNormal();
    View()->resize(1920, 1080);
  }
  QWidget* View() { return Day->View().Widget(); }
  // The view's pixel of a point of the sheet's content.
  QPoint OnView(TPoint at) {
    const TFullScreenView& view = Day->View();
    return QPoint(int(view.Origin().X + at.X * view.Scale()), int(view.Origin().Y + at.Y * view.Scale()));
  }
  void ClickBlank(int hour) {
    const TRect cell = DayTableCell({{0, 0}, TFormDay::kScale}, hour);
    QTest::mouseClick(View(), Qt::LeftButton, {}, OnView({(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2}));
  }
  // True when the graph shows hour i's point: dark above and below its centre, where a
  // grid line through it would be dark only in the middle.
  bool PointShown(int hour) {
    const QImage image = View()->grab().toImage();
    const TPoint at = DayGraphPoint({{0, 0}, TFormDay::kScale}, DayGraphRange({wtSunny, kDay.Values}), hour,
                                    kDay.Values[static_cast<std::size_t>(hour)]);
    const QPoint centre = OnView(at);
    return qGray(image.pixel(centre + QPoint(0, -3))) < 80 && qGray(image.pixel(centre + QPoint(0, 3))) < 80;
  }

  static constexpr TDay kDay{wtSunny, {12, 14, 15, 17, 19, 18}};
  std::unique_ptr<TFormDay> Day;
};

TEST_F(DayOnScreen, AClickOnAnHoursBlankShowsItsReadingAndItsPoint) {
  for (int i = 0; i < kGaugeCount; ++i) EXPECT_EQ(Day->Gauges[static_cast<std::size_t>(i)]->Value(), kDay.Values[i]);
  EXPECT_FALSE(PointShown(2));
  ClickBlank(2);
  EXPECT_TRUE(Day->Content().Shows(2));
  EXPECT_FALSE(Day->Content().Shows(3));
  EXPECT_TRUE(PointShown(2)) << "its point on the graph";
  EXPECT_FALSE(PointShown(3));
  ClickBlank(2);
  EXPECT_FALSE(PointShown(2)) << "a second click hides it";
}

TEST_F(DayOnScreen, SpaceShowsEverythingThenNothingAndNDrawsAnotherDay) {
  ClickBlank(0);
  QTest::keyClick(View(), Qt::Key_Space);
  EXPECT_TRUE(Day->Content().Answers);
  for (int i = 0; i < kGaugeCount; ++i) EXPECT_TRUE(PointShown(i)) << i;
  QTest::keyClick(View(), Qt::Key_Space);
  for (int i = 0; i < kGaugeCount; ++i) EXPECT_FALSE(Day->Content().Shows(i)) << "all hidden: " << i;
  const ScopedValue<std::function<std::uint64_t()>> clock(RandomClock, [] { return std::uint64_t{4}; });
  QTest::keyClick(View(), Qt::Key_N);
  EXPECT_NE(Day->Content().Day, kDay);
  EXPECT_EQ(Day->Gauges[0]->Value(), Day->Content().Day.Values[0]);
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_FALSE(Day->View().Showing());
}

}  // namespace

namespace {

// On a netbook too a degree of the day's thermometers stands at least 8 pixels tall, on a
// day's own scale that N keeps fitting to each new day.
TEST_F(DayOnScreen, ADegreeStandsEightPixelsTallOnANetbook) {
  View()->resize(1024, 600);
  for (int day = 0; day < 3; ++day) {
    if (day > 0) QTest::keyClick(View(), Qt::Key_N);
    for (const TThermometer* gauge : Day->Gauges) {
      const int span = gauge->ValueMax() - gauge->ValueMin();
      const double perDegree = (gauge->ValueToY(gauge->ValueMin()) - gauge->ValueToY(gauge->ValueMax())) *
                               Day->View().Scale() / span;
      EXPECT_GE(perDegree, 8) << "day " << day << ": " << gauge->ValueMin() << ".." << gauge->ValueMax();
      EXPECT_EQ(gauge->Scale().NearestLine(gauge->Value()), gauge->Value()) << "on a line";
    }
  }
}

}  // namespace

namespace {

// On a netbook the graph's numbers, its units' captions and its title read at 14 pixels
// or more, each whole, clear of every line and every other text of the sheet, inside the
// view's content; with every answer shown too.
TEST_F(DayOnScreen, OnANetbookTheGraphsNumbersReadClearOfTheSheet) {
  View()->resize(1024, 600);
  const auto graphs = [](const std::string& text) {
    return text.find_first_not_of("-0123456789") == std::string::npos || text == "（度）" || text == "（時）" ||
           text == "1日の 気温の 変わり方";
  };
  for (const bool answers : {false, true}) {
    if (answers) QTest::keyClick(View(), Qt::Key_Space);
    ASSERT_EQ(Day->Content().Answers, answers);
    RecordingSurface drawing;
    Day->Paper->PaintTo(drawing);
    // The answers add the readings to the table, which are numbers too, and clear of the rest.
    ExpectDrawnTextsReadable(drawing, graphs, Day->View().Scale(), 14,
                             QRectF(0, 0, Day->Paper->Width(), Day->Paper->Height()),
                             answers ? "with the answers" : "without");
  }
}

}  // namespace
