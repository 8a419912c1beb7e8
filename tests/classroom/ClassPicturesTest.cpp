/*
 * Holds what TClassPictures works out for a page against the controls themselves, a TThermometer
 * and a TDayGraph. For places, a test takes the tables of rows, values and key moves, then presses
 * or keys the real control at those positions and expects the value the table names. For pictures,
 * Gauge draws and returns a name, and Picture turns that name into the drawing's text or a null
 * pointer. The last tests follow how names depend on content and when a drawing is dropped.
 */
#include <gtest/gtest.h>

#include "ClassPictures.h"
#include "PracticeLooks.h"
#include "ThermometerDescription.h"
#include "VirtualKeys.h"

namespace {

struct TLooksCase {
  const char* Name;
  TThermometerLooks Looks;
};

// The last scale has odd ends, -17 and 3, with an interval of two, so places worked out as plain
// multiples of the interval would not fit it.
std::vector<TLooksCase> Scales() {
  TThermometerLooks coarse;
  coarse.ValueMin = 0, coarse.ValueMax = 200, coarse.TypeScaleInterval = si05, coarse.TypeCharacterDegree = cd20;
  TThermometerLooks fine;
  fine.ValueMin = -20, fine.ValueMax = 50, fine.TypeScaleInterval = si01;
  TThermometerLooks odd;
  odd.ValueMin = -17, odd.ValueMax = 3, odd.TypeScaleInterval = si02;
  return {{"0 to 200 in fives", coarse}, {"-20 to 50 in ones", fine}, {"-17 to 3 in twos", odd}};
}

// The practice window's gauge, set by the pupil as it is.
class ClassPicturesTest : public ::testing::Test {
 protected:
  ClassPicturesTest() : Gauge(nullptr) {
    for (const auto& [name, value] : SheetGauge(0, 0, kPracticeGaugeHeight)) Gauge.SetStoredProperty(name, value);
  }
  // Built afresh for each test, as the fixture is, so no picture kept by one test can be found by
  // another.
  TClassPictures Pictures;
  TThermometer Gauge;
};

// Wherever the page takes a press and whichever key it takes, the column goes where the
// gauge itself would set it.
TEST_F(ClassPicturesTest, AColumnsPlacesAreTheGaugesOwn) {
  for (const TLooksCase& c : Scales()) {
    const TColumnPlaces places = Pictures.ColumnPlaces(c.Looks);
    Gauge.AssignLooks(c.Looks);
    Gauge.SetInteractive(true);
    // An assertion that stops the test, since front() and back() on an empty list are undefined.
    ASSERT_FALSE(places.Rows.empty()) << c.Name;
    EXPECT_EQ(places.Rows.front().From, 0) << c.Name;
    EXPECT_EQ(places.Rows.back().To, Gauge.Height()) << c.Name;
    // A band runs from From up to but not including To. Each starting where the last one ended,
    // from 0 to the gauge's height, leaves no row without a place and none with two.
    for (std::size_t i = 1; i < places.Rows.size(); ++i) EXPECT_EQ(places.Rows[i].From, places.Rows[i - 1].To) << c.Name;
    for (const TBand& band : places.Rows)
      for (int y = band.From; y < band.To; ++y) {
        Gauge.MouseDown(75, y);
        ASSERT_EQ(Gauge.Value(), places.Values.at(static_cast<std::size_t>(band.Place))) << c.Name << " row " << y;
      }
    for (std::size_t i = 0; i < places.Values.size(); ++i) {
      EXPECT_EQ(places.Tops[i], Gauge.ValueToY(places.Values[i])) << c.Name;
      // The key tables hold positions in Values, not values: places.Up[i] is where Up leads from
      // Values[i]. The value is set again before each key because the key before has moved it.
      const std::pair<int, const std::vector<int>&> keys[] = {
          {VK_UP, places.Up}, {VK_DOWN, places.Down}, {VK_PRIOR, places.PageUp}, {VK_NEXT, places.PageDown}};
      for (const auto& [key, after] : keys) {
        Gauge.SetValue(places.Values[i]);
        Gauge.KeyDown(key);
        EXPECT_EQ(Gauge.Value(), places.Values.at(static_cast<std::size_t>(after[i]))) << c.Name << " key " << key;
      }
    }
    // With the column hidden, Up has to lead to First, whatever value the loop above left behind.
    Gauge.SetShowColumn(false);
    Gauge.KeyDown(VK_UP);
    EXPECT_EQ(Gauge.Value(), places.Values.at(static_cast<std::size_t>(places.First))) << c.Name;
    const TRect column = Gauge.ColumnRect(places.Tops.back());
    EXPECT_EQ(places.Left, column.Left);
    EXPECT_EQ(places.Right, column.Right);
    EXPECT_EQ(places.Foot, column.Bottom);
  }
}

TEST_F(ClassPicturesTest, APointsPlacesAreTheGraphsOwn) {
  TDayGraph graph(nullptr);
  graph.SetBounds(0, 0, kPracticeGraphWidth, kPracticeGraphHeight);
  for (const TDayGraphRange range : {TDayGraphRange{3, 13, false}, TDayGraphRange{22, 30, true}}) {
    const TGraphPlaces places = Pictures.GraphPlaces(range);
    graph.SetRange(range);
    // Both ends count: 3 to 13 gives 11 heights, 22 to 30 gives 9.
    EXPECT_EQ(places.ValueY.size(), static_cast<std::size_t>(range.High - range.Low + 1));
    for (const TBand& column : places.Columns)
      for (const TBand& row : places.Rows) {
        // Only the corners of each cell are pressed, To - 1 being the last pixel inside, as a
        // wrong boundary shows there first. A row's Place counts up from Low: in the range 22 to
        // 30, Place 3 is 25.
        for (int x : {column.From, column.To - 1})
          for (int y : {row.From, row.To - 1}) {
            graph.SetRange(range);
            graph.MouseDown(x, y);
            const TDayPoints& points = graph.Points();
            ASSERT_EQ(points.at(static_cast<std::size_t>(column.Place)), range.Low + row.Place) << x << "," << y;
          }
      }
    for (int hour = 0; hour < kGaugeCount; ++hour) {
      graph.SetRange(range);
      // HourX is indexed by the hour and ValueY from Low upwards, so front() is the height of the
      // lowest value.
      graph.MouseDown(places.HourX[static_cast<std::size_t>(hour)], places.ValueY.front());
      EXPECT_EQ(graph.Points()[static_cast<std::size_t>(hour)], range.Low);
    }
    EXPECT_EQ(places.Start, TDayGraph::HalfWayUp(range));
  }
}

TEST_F(ClassPicturesTest, APictureIsTheControlsOwnPaintingWithItsTextsAsOutlines) {
  TThermometerLooks looks;
  looks.ValueMin = -20, looks.ValueMax = 50;
  const std::string& fullName = Pictures.Gauge(looks, 25, std::nullopt);
  const std::string& emptyName = Pictures.Gauge(looks, std::nullopt, 12);
  EXPECT_NE(fullName, emptyName);
  ASSERT_TRUE(Pictures.Picture(fullName));
  const std::string& full = *Pictures.Picture(fullName);
  EXPECT_EQ(full.find("<text"), std::string::npos);
  EXPECT_EQ(full.find("<title"), std::string::npos);
  EXPECT_NE(full.find("<path"), std::string::npos);
  EXPECT_NE(full.find("viewBox=\"0 0 150 540\""), std::string::npos);
  // Asked again, the same picture.
  EXPECT_EQ(&Pictures.Gauge(looks, 25, std::nullopt), &fullName);
}

// A picture is named by its content alone: drawn again by other pictures' store, the same
// name; another content, another name; a name that no picture kept has, nothing.
TEST_F(ClassPicturesTest, APicturesNameIsItsContentsAndOnlyAPictureKeptIsFound) {
  TThermometerLooks looks;
  looks.ValueMin = -20, looks.ValueMax = 50;
  TClassPictures other;
  const std::string name = Pictures.Gauge(looks, 25, std::nullopt);
  EXPECT_EQ(other.Gauge(looks, 25, std::nullopt), name);
  EXPECT_EQ(name.size(), 32u);
  EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_NE(Pictures.Gauge(looks, 26, std::nullopt), name);
  EXPECT_EQ(*Pictures.Picture(name), *other.Picture(name));
  EXPECT_EQ(Pictures.Picture(std::string(32, '0')), nullptr);
  EXPECT_EQ(Pictures.Picture(""), nullptr);
}

// Kept within bounds: the oldest drawings go, and with them the pictures that no drawing
// kept still gives.
TEST_F(ClassPicturesTest, PicturesAreKeptWithinBounds) {
  TThermometerLooks looks;
  looks.ValueMin = -20, looks.ValueMax = 50;
  // The bound counts drawings, not pictures. 60 and 70 are two drawings of one picture; 1 makes
  // three, and 2 pushes out 60 while 70 still holds the picture. Then 3 pushes out 70, and the
  // picture goes with it. The name is copied into top so that it can still be asked for
  // afterwards.
  TClassPictures three(3);
  // Above the scale the column stands at its top: two drawings, one picture.
  const std::string top = three.Gauge(looks, 60, std::nullopt);
  ASSERT_EQ(three.Gauge(looks, 70, std::nullopt), top);
  three.Gauge(looks, 1, std::nullopt);
  three.Gauge(looks, 2, std::nullopt);
  EXPECT_NE(three.Picture(top), nullptr) << "the second drawing still gives it";
  three.Gauge(looks, 3, std::nullopt);
  EXPECT_EQ(three.Picture(top), nullptr);
  EXPECT_NE(three.Picture(three.Gauge(looks, 3, std::nullopt)), nullptr);
}

}  // namespace
