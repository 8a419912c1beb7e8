/*
 * Renders a worksheet gauge set to 25 into an image and compares its pixels with fixed
 * coordinates. The fixture sets up a fresh gauge for each test, so a property changed in one test
 * cannot reach another. Exact colours are demanded of lines and filled areas, while the unit marks
 * are judged by the box round their dark pixels or by comparing two renderings.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "GaugeFixture.h"
#include "Render.h"

namespace {

constexpr unsigned kBlack = 0x000000, kRed = 0xFF0000, kBoard = 0xF0F0F0;

class ThermometerPixels : public GaugeFixture {
 protected:
  ThermometerPixels() {
    MakeWorksheetGauge();
    Gauge->SetValue(25);
  }

  // Bounding box of the dark pixels inside an area.
  static QRect DarkBox(const QImage& image, const QRect& area) {
    // A default QRect is null and uniting it with a pixel gives just that pixel, so an area
    // without dark pixels returns an empty box. QRect's bottom() and right() lie inside the
    // rectangle, hence <= in the loops.
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
    return box;
  }
};

TEST_F(ThermometerPixels, BoardOutlineLiesOnItsEdges) {
  const QImage image = RenderControl(*Gauge);
  for (int y : {6, 300, 627}) {
    EXPECT_EQ(PixelAt(image, 6, y), kBlack) << y;
    EXPECT_EQ(PixelAt(image, 144, y), kBlack) << y;
    EXPECT_NE(PixelAt(image, 5, y), kBlack) << y;
    EXPECT_NE(PixelAt(image, 145, y), kBlack) << y;
  }
  for (int x : {6, 30, 144}) {
    EXPECT_EQ(PixelAt(image, x, 6), kBlack);
    EXPECT_EQ(PixelAt(image, x, 627), kBlack);
    EXPECT_NE(PixelAt(image, x, 628), kBlack);
  }
  EXPECT_EQ(PixelAt(image, 7, 300), kBoard);
}

TEST_F(ThermometerPixels, ColumnFillsItsRectangleAndTubeStandsAboveIt) {
  const QImage image = RenderControl(*Gauge);
  // The column starts at y 387, where 25 falls on the scale, and is 5 pixels wide, from 73 to 77.
  for (int y = 387; y <= 610; ++y)
    for (int x = 73; x <= 77; ++x) ASSERT_EQ(PixelAt(image, x, y), kRed) << x << "," << y;
  EXPECT_NE(PixelAt(image, 75, 386), kRed);
  EXPECT_NE(PixelAt(image, 78, 450), kRed);
  for (int y : {100, 300, 380}) {
    EXPECT_EQ(PixelAt(image, 73, y), kBlack) << y;
    EXPECT_EQ(PixelAt(image, 78, y), kBlack) << y;
    for (int x = 74; x <= 77; ++x) EXPECT_EQ(PixelAt(image, x, y), kBoard) << x << "," << y;
  }
}

TEST_F(ThermometerPixels, LongScaleLineIsBrokenOnlyByTheColumn) {
  const QImage image = RenderControl(*Gauge);
  for (int x = 50; x <= 99; ++x) EXPECT_EQ(PixelAt(image, x, 496), x >= 73 && x <= 77 ? kRed : kBlack) << x;
  EXPECT_NE(PixelAt(image, 49, 496), kBlack);
  EXPECT_NE(PixelAt(image, 100, 496), kBlack);
}

TEST_F(ThermometerPixels, UnitMarksStayInsideTheirRectanglesRightAligned) {
  const QImage image = RenderControl(*Gauge);
  // The searched area reaches beyond the unit's rectangle on every side, so ink that strays out is
  // found, yet it stops short of the outline at x 144.
  const QRect right = DarkBox(image, QRect(90, 10, 50, 35));
  const QRect left = DarkBox(image, QRect(8, 10, 40, 35));
  ASSERT_FALSE(right.isEmpty());
  ASSERT_FALSE(left.isEmpty());
  EXPECT_TRUE(QRect(94, 15, 42, 24).contains(right)) << right.x() << "," << right.y();
  EXPECT_TRUE(QRect(12, 15, 32, 24).contains(left)) << left.x() << "," << left.y();
  EXPECT_GE(right.right(), 130);
  EXPECT_GE(left.right(), 38);
}

TEST_F(ThermometerPixels, SignUnitDrawsAnotherGlyph) {
  const QImage japanese = RenderControl(*Gauge).copy(94, 15, 42, 24);
  Gauge->SetTypeUnitKind(ukSign);
  const QImage sign = RenderControl(*Gauge).copy(94, 15, 42, 24);
  EXPECT_NE(japanese, sign);
}

}  // namespace
