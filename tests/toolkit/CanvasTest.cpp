/*
 * Checks the canvas from two sides: the pixels a QPainter leaves in a small image, and the calls
 * and scaled state a recording surface receives. The pixel tests share the CanvasPixels fixture,
 * whose At flushes the surface before it reads a pixel. Two more tests build their own canvas, one
 * with a recorder and one with no surface, and the last checks MulDiv's rounding by a table.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "Canvas.h"
#include "PainterSurface.h"
#include "RecordingSurface.h"
#include "Types.h"

namespace {

constexpr unsigned kWhite = 0xFFFFFF, kBlack = 0x000000, kRed = 0xFF0000;

class CanvasPixels : public ::testing::Test {
 protected:
  CanvasPixels() : Image(60, 40, QImage::Format_RGB32), Painter(&Image), Surface(Painter) {
    Image.fill(Qt::white);
    Canvas.SetSurface(&Surface);
  }
  unsigned At(int x, int y) {
    Surface.Flush();
    return Image.pixel(x, y) & 0xFFFFFFu;
  }

  // The order of these members matters: the painter is made on the image and the surface on the
  // painter, and they are destroyed in reverse, so the painter ends before its image goes.
  QImage Image;
  QPainter Painter;
  TPainterSurface Surface;
  TCanvas Canvas;
};

TEST_F(CanvasPixels, RectangleCoversUpToButNotIncludingTheLargerCornerInEitherOrder) {
  for (bool reversed : {false, true}) {
    Image.fill(Qt::white);
    Canvas.Pen = {psSolid, clBlack, 1};
    Canvas.Brush = {bsSolid, clRed};
    if (reversed) Canvas.Rectangle(20, 30, 10, 5);
    else Canvas.Rectangle(10, 5, 20, 30);
    EXPECT_EQ(At(10, 5), kBlack);
    EXPECT_EQ(At(19, 29), kBlack);
    EXPECT_EQ(At(20, 29), kWhite);
    EXPECT_EQ(At(19, 30), kWhite);
    EXPECT_EQ(At(9, 10), kWhite);
    EXPECT_EQ(At(15, 15), kRed);
  }
}

TEST_F(CanvasPixels, RectangleWithoutBrushDrawsOnlyTheOutline) {
  Canvas.Brush.Style = bsClear;
  Canvas.Rectangle(10, 5, 20, 30);
  EXPECT_EQ(At(15, 15), kWhite);
  EXPECT_EQ(At(10, 15), kBlack);
}

TEST_F(CanvasPixels, WidePenIsCentredOnTheOutline) {
  Canvas.Pen = {psSolid, clBlack, 3};
  Canvas.Brush = {bsSolid, clRed};
  Canvas.Rectangle(10, 10, 30, 30);
  for (int x : {9, 10, 11}) EXPECT_EQ(At(x, 20), kBlack) << x;
  EXPECT_EQ(At(8, 20), kWhite);
  EXPECT_EQ(At(12, 20), kRed);
  // The right outline stands at 29, since the corner 30 is left out, so the pen covers 28 to 30.
  for (int x : {28, 29, 30}) EXPECT_EQ(At(x, 20), kBlack) << x;
}

TEST_F(CanvasPixels, LineLeavesOutItsEndPointAndPenWidthZeroIsOnePixel) {
  Canvas.Pen = {psSolid, clBlack, 0};
  Canvas.MoveTo(5, 5);
  Canvas.LineTo(15, 5);
  EXPECT_EQ(At(5, 5), kBlack);
  EXPECT_EQ(At(14, 5), kBlack);
  EXPECT_EQ(At(15, 5), kWhite);
  EXPECT_EQ(At(10, 4), kWhite);
  EXPECT_EQ(At(10, 6), kWhite);
  EXPECT_EQ(Canvas.PenPos(), (TPoint{15, 5}));
  Canvas.LineTo(15, 20);
  EXPECT_EQ(At(15, 5), kBlack);
  EXPECT_EQ(At(15, 19), kBlack);
  EXPECT_EQ(At(15, 20), kWhite);
  Canvas.LineTo(10, 10);
  EXPECT_EQ(At(15, 20), kBlack);
  EXPECT_EQ(At(10, 10), kWhite);
}

TEST_F(CanvasPixels, TextIsRightAlignedClippedAndTransparentWithoutBrush) {
  Canvas.Brush.Style = bsClear;
  Canvas.Font.Height = -20;
  Canvas.DrawText("88", -1, {0, 0, 50, 30}, DT_RIGHT);
  // The starting values lie outside what can be found, so the first dark pixel replaces both, and
  // no ink at all fails the check on rightmost.
  int rightmost = -1, leftmost = 60;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x)
      if (qGray(Image.pixel(x, y)) < 128) {
        rightmost = std::max(rightmost, x);
        leftmost = std::min(leftmost, x);
        EXPECT_LT(x, 50);
        EXPECT_LT(y, 30);
      }
  EXPECT_GE(rightmost, 45);
  EXPECT_GT(leftmost, 20);
  Image.fill(Qt::white);
  // Eight digits overrun the 20 columns from 10 to 29, so 9 and 30 are the first columns where
  // unclipped ink would show.
  Canvas.DrawText("88888888", -1, {10, 0, 30, 30}, DT_RIGHT);
  for (int y = 0; y < 40; ++y) {
    EXPECT_EQ(At(9, y), kWhite);
    EXPECT_EQ(At(30, y), kWhite);
  }
  // A rectangle lower than the text cuts it at its bottom.
  Image.fill(Qt::white);
  Canvas.DrawText("88", -1, {0, 0, 50, 10}, DT_RIGHT);
  // Row 8 has to hold some ink, or the check of the rows below would also pass if nothing had been
  // drawn.
  bool inked = false;
  for (int x = 0; x < 60; ++x) {
    inked = inked || qGray(Image.pixel(x, 8)) < 128;
    for (int y = 10; y < 40; ++y) EXPECT_EQ(At(x, y), kWhite) << x << "," << y;
  }
  EXPECT_TRUE(inked);
}

// A page at 0.5 from (100, 50), and a mark inside it at 0.2 of that from its point (5, 5):
// every call reaches the surface in its pixels, each point on the pixel nearest to where
// it falls (halves away from zero), the inner origin on its point's pixel; pens and fonts
// scale and keep a pixel, the pen of width 0 stays the one-pixel pen; and each scope
// ends the way it began.
TEST(CanvasScaled, CallsReachTheSurfaceInItsPixelsAndEachScopeEndsAsItBegan) {
  // Keeps the unrounded row that Rule is given, then hands the call on, so the rule still shows
  // among the recorded calls as a MoveTo and a LineTo.
  struct RuleRecorder : RecordingSurface {
    void Rule(const TCanvas& canvas, TPoint from, TPoint to, long double exactY) override {
      ExactRow = exactY;
      RecordingSurface::Rule(canvas, from, to, exactY);
    }
    long double ExactRow = 0;
  } surface;
  TCanvas canvas;
  canvas.SetSurface(&surface);
  canvas.Pen = {psSolid, clBlack, 3};
  canvas.Font.Height = -20;
  std::vector<int> penWidths;
  {
    const TCanvas::TScaled page(canvas, {100, 50}, 0.5);
    // The offset is rounded before the origin is added: 3 and -3 become 1.5 and -1.5, then 2 and
    // -2, which gives (102, 48).
    canvas.MoveTo(3, -3);
    canvas.LineTo(11, 20);
    penWidths.push_back(surface.DrawnLines.back().PenWidth);
    canvas.DrawText("x", -1, {0, 0, 9, 5}, DT_LEFT);
    // Row 3 falls at 1.5 and is drawn at 52, while the exact 2.8 gives 50 + 1.4 = 51.4.
    canvas.Rule(0, 10, 3, 2.8L);
    {
      // 5 at 0.5 is 2.5, rounded to 3, so the mark's origin is (103, 53) and its scale 0.5 * 0.2 =
      // 0.1; the radius of 40 becomes 4.
      const TCanvas::TScaled mark(canvas, {5, 5}, 0.2);
      canvas.Pen.Width = 1;
      canvas.Circle(0, 0, 40);
      canvas.Pen.Width = 0;
      canvas.LineTo(0, 30);
      // The circle is the last call but one here, before the line; its pen of 1 would scale to 0.1
      // and is kept at 1.
      penWidths.push_back(surface.Calls.end()[-2].Pen.Width);
      penWidths.push_back(surface.DrawnLines.back().PenWidth);
    }
    canvas.Pen.Width = 3;
    canvas.LineTo(1, 1);
    penWidths.push_back(surface.DrawnLines.back().PenWidth);
  }
  canvas.LineTo(7, 8);
  penWidths.push_back(surface.DrawnLines.back().PenWidth);

  EXPECT_EQ(surface.Texts(),
            (std::vector<std::string>{"MoveTo(102, 48)", "LineTo(106, 60)", "DrawText(x, 100, 50, 105, 53)",
                                      "MoveTo(100, 52)", "LineTo(105, 52)", "Ellipse(99, 49, 108, 58)",
                                      "LineTo(103, 56)", "LineTo(101, 51)", "LineTo(7, 8)"}));
  EXPECT_EQ(surface.DrawnTexts[0].Font.Height, -10);
  EXPECT_DOUBLE_EQ(static_cast<double>(surface.ExactRow), 51.4);
  EXPECT_EQ(penWidths, (std::vector<int>{2, 1, 0, 2, 3}));
  EXPECT_EQ(canvas.Font.Height, -20) << "the canvas keeps its own units' state";
  EXPECT_EQ(canvas.Scaling().Scale, 1);
}

// The painter's surface draws the scaled pen and font: a line of width 2 at scale 1.5 is
// 3 pixels thick, and a digit half as tall again as the same digit unscaled.
TEST_F(CanvasPixels, APainterDrawsThePenAndTheFontAsScaled) {
  const auto inkHeight = [&](int left, int right) {
    Surface.Flush();
    int top = 40, bottom = -1;
    for (int y = 10; y < 40; ++y)
      for (int x = left; x < right; ++x)
        if (qGray(Image.pixel(x, y)) < 128) top = std::min(top, y), bottom = std::max(bottom, y);
    return bottom - top + 1;
  };
  Canvas.Brush.Style = bsClear;
  Canvas.Font.Height = -10;
  {
    const TCanvas::TScaled scaled(Canvas, {0, 0}, 1.5);
    Canvas.Pen = {psSolid, clBlack, 2};
    Canvas.MoveTo(2, 4);
    Canvas.LineTo(20, 4);
    // Row 4 scales to 6 and the pen of 2 to 3, which covers rows 5 to 7.
    for (int y = 3; y <= 8; ++y) EXPECT_EQ(At(10, y), y >= 5 && y <= 7 ? kBlack : kWhite) << y;
    Canvas.DrawText("8", -1, {0, 8, 20, 26}, DT_LEFT);
  }
  Canvas.DrawText("8", -1, {40, 12, 60, 40}, DT_LEFT);
  // Allows one pixel of rounding: a plain digit 7 rows high asks for twice the height to reach 19,
  // so 10 rows are enough where the exact figure is 10.5.
  EXPECT_GE(inkHeight(0, 30) * 2, inkHeight(40, 60) * 3 - 2);
}

TEST(CanvasWithoutSurface, DrawsNothingAndKeepsState) {
  TCanvas canvas;
  canvas.MoveTo(3, 4);
  canvas.LineTo(7, 8);
  canvas.Rectangle(0, 0, 5, 5);
  canvas.DrawText("x", -1, {0, 0, 5, 5}, DT_RIGHT);
  EXPECT_EQ(canvas.PenPos(), (TPoint{7, 8}));
}

TEST(MulDiv, RoundsHalvesAwayFromZero) {
  const struct {
    // A divisor of 0 gives 0, and a result too large for an int, as 2147483647 * 2 / 1, gives -1.
    // One half rounds to 1 and minus one half to -1.
    int a, b, c, expected;
  } cases[] = {{300, 500, 200, 750}, {200, 600, 300, 400}, {1, 1, 2, 1}, {-1, 1, 2, -1},
               {5, 1, 3, 2},         {16, 96, 72, 21},     {7, 3, 0, 0}, {2147483647, 2, 1, -1}};
  for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

}  // namespace
