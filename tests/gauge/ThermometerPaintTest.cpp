/*
 * Checks the gauge's drawing as a list of recorded canvas calls, each with the pen, brush and font
 * in force. The fixture fixes the size and the value, so exact coordinates can be compared, and
 * Paint returns the calls of one painting. The first tests follow the order of a full painting:
 * board, bulb, tube outline, scale lines in three passes, numbers, units, then the cleared tube
 * and the column. A table then changes one setting at a time and checks which calls appear, vanish
 * or move.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "GaugeFixture.h"
#include "RecordingSurface.h"

using ::testing::ElementsAre;

namespace {

class ThermometerPaint : public GaugeFixture {
 protected:
  // The coordinates below hold for this size and value. The scale runs from y 583 at -20 to 59 at
  // 100, so 25 lies at 583 - 45 * 524 / 120 = 386.5, painted at 387.
  ThermometerPaint() {
    MakeWorksheetGauge();
    Gauge->SetValue(25);
  }

  RecordingSurface Paint() {
    RecordingSurface surface;
    Gauge->PaintTo(surface);
    return surface;
  }

  static std::vector<std::string> Texts(const std::vector<RecordingSurface::Call>& calls) {
    std::vector<std::string> texts;
    for (const auto& call : calls) texts.push_back(call.Text);
    return texts;
  }

  // The scale lines: every MoveTo after the tube's, with its pen width.
  static std::vector<RecordingSurface::Call> ScaleMoves(const RecordingSurface& surface) {
    // The tube's outline makes the first MoveTo of a painting, so removing one entry leaves the
    // scale lines. The list must not be empty, as erasing begin() of an empty vector is undefined.
    auto moves = surface.Starting("MoveTo");
    moves.erase(moves.begin());
    return moves;
  }
};

TEST_F(ThermometerPaint, PaintsBoardBulbOutlineTubeOutlineAndBulbInThatOrder) {
  const RecordingSurface surface = Paint();
  const auto texts = surface.Texts();
  // Stops the test when there are fewer calls, since the slice and the indexes below would run
  // past the end.
  ASSERT_GE(texts.size(), 8u);
  EXPECT_THAT(std::vector<std::string>(texts.begin(), texts.begin() + 8),
              ElementsAre("Rectangle(6, 6, 145, 628)", "Ellipse(66, 601, 85, 620)", "MoveTo(73, 387)",
                          "LineTo(73, 54)", "LineTo(75, 44)", "LineTo(78, 54)", "LineTo(78, 387)",
                          "Ellipse(68, 603, 83, 618)"));
  const auto& calls = surface.Calls;
  EXPECT_EQ(calls[0].Pen, (TPen{psSolid, clBlack, 1}));
  EXPECT_EQ(calls[0].Brush, (TBrush{bsSolid, clBtnFace}));
  EXPECT_EQ(calls[1].Pen, (TPen{psSolid, clBlack, 1}));
  EXPECT_EQ(calls[1].Brush.Style, bsClear);
  // Call 4 is one of the tube's lines. The outline starts at y 387, the top of the column for 25,
  // and goes up around the empty part of the tube.
  EXPECT_EQ(calls[4].Brush.Style, bsClear);
  EXPECT_EQ(calls[7].Pen, (TPen{psSolid, clRed, 1}));
  EXPECT_EQ(calls[7].Brush, (TBrush{bsSolid, clRed}));
}

TEST_F(ThermometerPaint, PaintsShortMiddleAndLongScaleLinesInThreePasses) {
  const RecordingSurface surface = Paint();
  const auto moves = ScaleMoves(surface);
  // si01 over -20..100: 96 short, 25 middle, 13 long lines, in pass order.
  ASSERT_EQ(moves.size(), 96u + 25u + 13u);
  // The 121 temperatures from -20 to 100 include 25 multiples of 5, which leaves 96 short lines.
  // The first short line is therefore at -19, because -20 belongs to the later passes.
  EXPECT_EQ(moves[0].Text, "MoveTo(66, " + std::to_string(Gauge->ValueToY(-19)) + ")");
  // The middle pass also draws the tens, so it starts at -20, and the long pass draws over the
  // same height again at index 121.
  EXPECT_EQ(moves[96].Text, "MoveTo(56, 583)");
  EXPECT_EQ(moves[96 + 25].Text, "MoveTo(50, 583)");
  const auto lines = surface.Starting("LineTo");
  // After the four tube LineTo calls come the scale lines' ends.
  EXPECT_EQ(lines[4].Text, "LineTo(84, " + std::to_string(Gauge->ValueToY(-19)) + ")");
  EXPECT_EQ(lines[4 + 96].Text, "LineTo(94, 583)");
  // Skips the tube's four ends, the 96 short and the 25 middle lines, then two long ones at -20
  // and -10, which leads to the long line at 0.
  EXPECT_EQ(lines[4 + 96 + 25 + 2].Text, "LineTo(100, 496)");
  for (const auto& move : moves) EXPECT_EQ(move.Pen, (TPen{psSolid, clBlack, 1}));
}

TEST_F(ThermometerPaint, PaintsNumbersOnBothSidesThenUnitsThenClearsTheTubeAndFillsTheColumn) {
  const RecordingSurface surface = Paint();
  const auto texts = Texts(surface.Starting("DrawText"));
  // Thirteen numbers from -20 to 100 and one unit, each drawn twice. The right side comes first,
  // so even indexes are on the right and odd ones on the left.
  EXPECT_EQ(texts.size(), 13u * 2 + 2);
  EXPECT_EQ(texts.front(), "DrawText(-20, 94, 572, 136, 594, DT_RIGHT)");
  EXPECT_EQ(texts[1], "DrawText(-20, 12, 572, 44, 594, DT_RIGHT)");
  EXPECT_EQ(texts[4], "DrawText(0, 94, 485, 136, 506, DT_RIGHT)");
  EXPECT_EQ(texts[5], "DrawText(0, 12, 485, 44, 506, DT_RIGHT)");
  // 100 is the thirteenth number, so its right-hand copy has index 12 * 2 = 24.
  EXPECT_EQ(texts[24], "DrawText(100, 94, 48, 136, 70, DT_RIGHT)");
  EXPECT_EQ(texts[26], "DrawText(度, 94, 15, 136, 39, DT_RIGHT)");
  EXPECT_EQ(texts[27], "DrawText(度, 12, 15, 44, 39, DT_RIGHT)");
  for (const auto& call : surface.Starting("DrawText")) {
    // A clear brush keeps the text from filling its background over what is already painted.
    EXPECT_EQ(call.Brush.Style, bsClear);
    EXPECT_EQ(call.Font.Size(), 16);
    EXPECT_EQ(call.Font.Color, clWindowText);
    EXPECT_EQ(call.Font.Name, kProportionalGothic);
  }
  const auto rectangles = surface.Starting("Rectangle");
  ASSERT_EQ(rectangles.size(), 3u);
  // The tube is cleared up to the top line in the colour of the board, which removes the scale
  // lines that cross it. This has to come before the column, or it would wipe the liquid away.
  EXPECT_EQ(rectangles[1].Text, "Rectangle(74, 611, 78, 59)");
  EXPECT_EQ(rectangles[1].Pen, (TPen{psSolid, clBtnFace, 1}));
  EXPECT_EQ(rectangles[1].Brush, (TBrush{bsSolid, clBtnFace}));
  EXPECT_EQ(rectangles[2].Text, "Rectangle(73, 611, 78, 387)");
  EXPECT_EQ(rectangles[2].Pen, (TPen{psSolid, clRed, 1}));
  // The column is the last call, so nothing is painted over it.
  EXPECT_EQ(surface.Calls.back().Text, rectangles[2].Text);
  EXPECT_EQ(Gauge->LabelText(), "度");
  // The label's rectangle is that of the left-hand unit, the last text drawn.
  EXPECT_EQ(Gauge->LabelRect(), (TRect{12, 15, 44, 39}));
}

TEST_F(ThermometerPaint, ClearingTheTubeKeepsThePenWidthOfTheLongLines) {
  Gauge->SetWidthScale10Degree(3);
  const auto rectangles = Paint().Starting("Rectangle");
  // The long lines are the last pass to set a pen width, and clearing the tube changes the colour
  // but keeps that width.
  EXPECT_EQ(rectangles[1].Pen.Width, 3);
}

TEST_F(ThermometerPaint, CanvasStateCarriesOverBetweenPaints) {
  // This painting is run for its effect on the gauge's canvas, which it leaves with the column's
  // red pen; its recorded calls are not needed.
  Paint();
  Gauge->SetWidthOutline(0);
  const RecordingSurface second = Paint();
  // With no board the first call is the ring, still drawn with its own pen.
  EXPECT_EQ(second.Calls.front().Text, "Ellipse(66, 601, 85, 620)");
  EXPECT_EQ(Gauge->Canvas().Pen.Color, clRed);
}

// arrange changes the gauge before it is painted, and check gets the recorded calls along with the
// gauge, for cases that also look at its values.
struct VariantCase {
  const char* name;
  std::function<void(TThermometer&)> arrange;
  std::function<void(const RecordingSurface&, const TThermometer&)> check;
};

// Reuses the prepared gauge of ThermometerPaint. WithParamInterface adds the parameter alone,
// because the fixture already derives from Test and a second Test base would clash.
class ThermometerPaintVariants : public ThermometerPaint,
                                 public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ThermometerPaintVariants, ChangeWhichCallsHappen) {
  GetParam().arrange(*Gauge);
  GetParam().check(Paint(), *Gauge);
}

// Cuts the text between "DrawText(", which is 9 characters, and the first comma: "DrawText(-20,
// 94" gives "-20". Equal neighbours are merged because each label is drawn on both sides. The unit
// is included, so it closes the lists below.
std::vector<std::string> DrawnNumbers(const RecordingSurface& surface) {
  std::vector<std::string> numbers;
  for (const auto& call : surface.Starting("DrawText")) {
    const std::string text = call.Text.substr(9, call.Text.find(',') - 9);
    if (numbers.empty() || numbers.back() != text) numbers.push_back(text);
  }
  return numbers;
}

// Counts lines by their left end: 66 for short, 56 for middle and 50 for long ones. The comma in
// the prefix keeps 50 from matching a longer number, and the tube's own MoveTo at x 73 is not
// counted.
std::size_t CountMovesWithHalfLength(const RecordingSurface& surface, int left) {
  const auto moves = surface.Starting("MoveTo(" + std::to_string(left) + ",");
  return moves.size();
}

INSTANTIATE_TEST_SUITE_P(
    Table, ThermometerPaintVariants,
    ::testing::Values(VariantCase{"NoOutlineDrawsNoBoard", [](auto& g) { g.SetWidthOutline(0); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // Without the board, the cleared tube and the column remain.
                                    EXPECT_EQ(s.Starting("Rectangle").size(), 2u);
                                    const auto ellipses = s.Starting("Ellipse");
                                    // The second ellipse is the bulb itself, whose pen follows the
                                    // outline's width.
                                    EXPECT_EQ(ellipses[1].Pen.Width, 0);
                                  }},
                      VariantCase{"Every20Degrees", [](auto& g) { g.SetTypeCharacterDegree(cd20); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    EXPECT_THAT(DrawnNumbers(s),
                                                ElementsAre("-20", "0", "20", "40", "60", "80", "100", "度"));
                                  }},
                      VariantCase{"TwoDegreeLines", [](auto& g) { g.SetTypeScaleInterval(si02); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // There are 61 even temperatures from -20 to 100. Thirteen of
                                    // them are tens with long lines, which leaves 48 short ones
                                    // and no middle lines.
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 66), 48u);
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 56), 0u);
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 50), 13u);
                                  }},
                      VariantCase{"FiveDegreeLines", [](auto& g) { g.SetTypeScaleInterval(si05); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 66), 0u);
                                    // Here the middle pass leaves out the tens: 25 multiples of 5
                                    // less 13 tens make 12. With lines at every degree it draws
                                    // all 25.
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 56), 12u);
                                    EXPECT_EQ(CountMovesWithHalfLength(s, 50), 13u);
                                  }},
                      VariantCase{"SignUnit", [](auto& g) { g.SetTypeUnitKind(ukSign); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    const auto texts = s.Starting("DrawText(℃");
                                    EXPECT_EQ(texts.size(), 2u);
                                    EXPECT_TRUE(s.Starting("DrawText(度").empty());
                                  }},
                      VariantCase{"ValueAtTheTop", [](auto& g) { g.SetValue(100); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // At the top value the column reaches y 59, so the outline
                                    // starts there and goes up from the top line.
                                    EXPECT_EQ(s.Texts()[2], "MoveTo(73, 59)");
                                    EXPECT_EQ(s.Texts()[3], "LineTo(73, 54)");
                                    EXPECT_EQ(s.Calls.back().Text, "Rectangle(73, 611, 78, 59)");
                                  }},
                      VariantCase{"ValueAtTheBottom", [](auto& g) { g.SetValue(-20); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // The lowest value still fills the tube up to the bottom line
                                    // at 583, above the bulb.
                                    EXPECT_EQ(s.Calls.back().Text, "Rectangle(73, 611, 78, 583)");
                                  }},
                      VariantCase{"BottomAboveTop", [](auto& g) { g.SetValueMin(120); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // The minimum 120 lies above the maximum 100, so there are no
                                    // lines or numbers to draw. The single MoveTo is the tube's,
                                    // and the column falls back to the bottom line.
                                    EXPECT_EQ(s.Starting("MoveTo").size(), 1u);
                                    EXPECT_THAT(DrawnNumbers(s), ElementsAre("度"));
                                    EXPECT_EQ(s.Calls.back().Text, "Rectangle(73, 611, 78, 583)");
                                  }},
                      VariantCase{"EqualEnds", [](auto& g) { g.SetValueMin(100); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // Equal ends leave no degrees to spread over the height, and
                                    // the gauge must still paint its board, tube and unit.
                                    EXPECT_EQ(s.Starting("MoveTo").size(), 1u);
                                    EXPECT_EQ(s.Texts()[0], "Rectangle(6, 6, 145, 628)");
                                    EXPECT_THAT(DrawnNumbers(s), ElementsAre("度"));
                                    EXPECT_EQ(s.Calls.back().Text, "Rectangle(73, 611, 78, 583)");
                                  }},
                      VariantCase{"EqualEndsAtLowestInt", [](auto& g) { g.SetValueMax(INT_MIN); },
                                  [](const RecordingSurface& s, const TThermometer&) {
                                    // No int lies below INT_MIN, so the minimum cannot be put one
                                    // below the maximum here. The painting must still finish, with
                                    // the column at the bottom line.
                                    EXPECT_EQ(s.Calls.back().Text, "Rectangle(73, 611, 78, 583)");
                                  }},
                      VariantCase{"RangeTooWideToRule",
                                  [](auto& g) {
                                    // Two steps are needed: a maximum under the current minimum
                                    // pulls the minimum down to -1000001, and raising the maximum
                                    // to 200 then leaves a range of more than a million degrees.
                                    g.SetValueMax(-1000000);
                                    g.SetValueMax(200);
                                  },
                                  [](const RecordingSurface& s, const TThermometer& g) {
                                    EXPECT_EQ(g.ValueMin(), -1000001);
                                    // One MoveTo means that the tube is outlined but no scale line
                                    // is drawn.
                                    EXPECT_EQ(s.Starting("MoveTo").size(), 1u);
                                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
