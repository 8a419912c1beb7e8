/*
 * Drives the random range fields, the step choice and the redraw of the worksheet form, then
 * compares field texts, heading fragments, grid cells and gauge values with fixed expectations.
 * One table covers how the ends of the range give way to the step and the scale; a second checks
 * the frequencies of drawn values against probabilities from Weights(). The remaining tests take
 * ranges that are equal, inverted, partly beyond the scale or not a number. Order matters within a
 * test: choosing a step can rewrite the ends, so a wanted range is typed after the step unless the
 * change of step is part of the case.
 */
#include <cmath>
#include <map>

#include "WorksheetFixture.h"

namespace {

using namespace UnitVennicort03;

using RandomRange = WorksheetFixture;

struct RangeEditCase {
  // Becomes the suffix of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::function<void(TFormVennicort02&)> act;
  // Expected texts rather than numbers: an emptied minimum may end as "", and a pasted "+200" must
  // end as "200".
  const char* min;
  const char* max;
};

class RangeEdits : public WorksheetFixture, public ::testing::WithParamInterface<RangeEditCase> {};

TEST_P(RangeEdits, EndWhereTheRulesSay) {
  GetParam().act(*Form);
  EXPECT_EQ(Form->SpinEditThermoMin->Text(), GetParam().min);
  EXPECT_EQ(Form->SpinEditThermoMax->Text(), GetParam().max);
  // The minimum's fragment is compared only once it holds something; the maximum's must match in
  // every case. Both are built from Value(), so they carry a number even when the field's text is
  // empty.
  if (!HyoudaiThermoMin.empty()) {
    EXPECT_EQ(HyoudaiThermoMin, "最小値:" + std::to_string(Form->SpinEditThermoMin->Value()) + ", ");
  }
  EXPECT_EQ(HyoudaiThermoMax, "温度の最大値:" + std::to_string(Form->SpinEditThermoMax->Value()) + ", ");
  EXPECT_EQ(Summary(), JoinedFragments());
}

using F = WorksheetFixture;

// The random range −20..0, typed at step 1, then step 10 chosen.
void RangeMinus20To0AtStepTen(TFormVennicort02& f) {
  // Step 1 has to come first. The ends must lie five steps apart, and the 20 degrees here suffice
  // at step 1 (5 degrees) but not at step 5 (25) or step 10 (50). Choosing step 10 afterwards
  // leaves the range alone, since the minimum cannot go below -20.
  F::Pick(f.RadioGroupRandom, 2);
  F::Paste(f.SpinEditThermoMin, "-20");
  F::Paste(f.SpinEditThermoMax, "0");
  F::Pick(f.RadioGroupRandom, 0);
}

// An edit moves only the edited end, in whole steps, until the range spans five steps. At step 5
// with 0..50, a maximum of 3 goes 3, 8, 13, 18, 23, 28, while an emptied one counts as -20 and
// rises to 25. A minimum stepped up to 30 drops back to 25.
INSTANTIATE_TEST_SUITE_P(
    Table, RangeEdits,
    ::testing::Values(
        RangeEditCase{"MinUpAt25IsLoweredBack",
                      [](auto& f) {
                        F::Paste(f.SpinEditThermoMin, "25");
                        F::PressKey(f.SpinEditThermoMin, Qt::Key_Up);
                      },
                      "25", "50"},
        RangeEditCase{"MaxDownAt25IsRaisedBack",
                      [](auto& f) {
                        F::Paste(f.SpinEditThermoMax, "25");
                        F::PressKey(f.SpinEditThermoMax, Qt::Key_Down);
                      },
                      "0", "25"},
        RangeEditCase{"Min250StepsDownTo25", [](auto& f) { F::Paste(f.SpinEditThermoMin, "250"); }, "25",
                      "50"},
        RangeEditCase{"Max80StopsAtTheScale", [](auto& f) { F::Paste(f.SpinEditThermoMax, "80"); }, "0",
                      "50"},
        RangeEditCase{"Max3StepsUpTo28", [](auto& f) { F::Paste(f.SpinEditThermoMax, "3"); }, "0", "28"},
        RangeEditCase{"MaxEmptiedRisesTo25", [](auto& f) { F::TypeOver(f.SpinEditThermoMax, ""); }, "0",
                      "25"},
        RangeEditCase{"MinEmptiedStaysEmpty", [](auto& f) { F::TypeOver(f.SpinEditThermoMin, ""); }, "",
                      "50"},
        RangeEditCase{"StepTenKeepsTheRange", [](auto& f) { F::Pick(f.RadioGroupRandom, 0); }, "0", "50"},
        RangeEditCase{"StepOneFrom15ResetsMinToZero",
                      [](auto& f) {
                        F::Paste(f.SpinEditThermoMin, "15");
                        // 15..50 is wide enough for either step, yet this change of step still
                        // puts the minimum to 0.
                        F::Pick(f.RadioGroupRandom, 2);
                      },
                      "0", "50"},
        RangeEditCase{"StepOneToTenFrom3To47",
                      [](auto& f) {
                        F::Pick(f.RadioGroupRandom, 2);
                        F::Paste(f.SpinEditThermoMin, "3");
                        F::Paste(f.SpinEditThermoMax, "47");
                        // 47 is cut to 40, and the minimum must then lie five steps of 10 below
                        // it: 40 - 50 = -10.
                        F::Pick(f.RadioGroupRandom, 0);
                      },
                      "-10", "40"},
        RangeEditCase{"StepOneToFiveFromMinus13",
                      [](auto& f) {
                        F::Pick(f.RadioGroupRandom, 2);
                        F::Paste(f.SpinEditThermoMin, "-13");
                        // -13 is cut towards zero to a multiple of 5, giving -10 and not -15.
                        F::Pick(f.RadioGroupRandom, 1);
                      },
                      "-10", "50"},
        RangeEditCase{"StepTenOverMinus20To0ThenMinUp",
                      [](auto& f) {
                        RangeMinus20To0AtStepTen(f);
                        F::PressKey(f.SpinEditThermoMin, Qt::Key_Up);
                      },
                      "-20", "0"},
        // At the field's own limit the move is still written, and the write replaces a
        // text that is no number (or not in its plain form) by the limit.
        RangeEditCase{"MinEmptiedAtMinus20IsWrittenBack",
                      [](auto& f) {
                        RangeMinus20To0AtStepTen(f);
                        // The empty text counts as -20, only 20 below the maximum where step 10
                        // needs 50, so a move is due and "-20" gets written. In
                        // MinEmptiedStaysEmpty the span is 70 and 25 is enough, so nothing is
                        // written.
                        F::TypeOver(f.SpinEditThermoMin, "");
                      },
                      "-20", "0"},
        RangeEditCase{"LoneMinusAtMinus20IsWrittenBack",
                      [](auto& f) {
                        RangeMinus20To0AtStepTen(f);
                        F::TypeOver(f.SpinEditThermoMin, "-");
                      },
                      "-20", "0"},
        RangeEditCase{"Plus200PastedAtScale199To200",
                      [](auto& f) {
                        F::Paste(f.SpinEditMeterMax, "200");
                        F::Paste(f.SpinEditMeterMin, "199");
                        F::Paste(f.SpinEditThermoMin, "199");
                        // 199..200 is narrower than the 25 degrees of step 5, so the maximum is
                        // moved, stops at 200 and is written without its plus sign.
                        F::Paste(f.SpinEditThermoMax, "+200");
                      },
                      "199", "200"},
        // Where the scale bound and the five-step gap cannot both hold, the scale wins.
        RangeEditCase{"ScaleMaxLoweredTo20ThenMaxEdited",
                      [](auto& f) {
                        F::Paste(f.SpinEditMeterMax, "20");
                        F::Paste(f.SpinEditThermoMax, "45");
                      },
                      "0", "20"},
        RangeEditCase{"ScaleMinRaisedTo40ThenMinEdited",
                      [](auto& f) {
                        F::Paste(f.SpinEditMeterMin, "40");
                        F::Paste(f.SpinEditThermoMin, "10");
                      },
                      "40", "50"},
        RangeEditCase{"ScaleMinAboveMaxThenMinEdited",
                      [](auto& f) {
                        F::Paste(f.SpinEditMeterMin, "60");
                        // Leaves an inverted range, 60 above 50, which the fields accept;
                        // AnEmptyRangeDrawsTheMinimum draws from it.
                        F::Paste(f.SpinEditThermoMin, "10");
                      },
                      "60", "50"},
        RangeEditCase{"ScaleMaxLoweredThenStepChanges",
                      [](auto& f) {
                        F::Pick(f.RadioGroupRandom, 2);
                        F::Paste(f.SpinEditThermoMax, "47");
                        F::Paste(f.SpinEditMeterMax, "20");
                        F::Pick(f.RadioGroupRandom, 0);
                      },
                      "0", "20"}),
    [](const auto& info) { return std::string(info.param.name); });

// Item 1, whose step 5 is in force at the start, comes last, so every pick is a real change.
TEST_F(RandomRange, StepChangeWritesItsFragmentAndIncrements) {
  const struct {
    int item, step;
    const char* text;
  } steps[] = {
      {0, 10, "乱数発生の刻み:10度, "}, {2, 1, "乱数発生の刻み:1度, "}, {1, 5, "乱数発生の刻み:5度, "}};
  for (const auto& s : steps) {
    Pick(Form->RadioGroupRandom, s.item);
    EXPECT_EQ(RandomStep, s.step);
    EXPECT_EQ(Form->SpinEditThermoMin->Increment(), s.step);
    EXPECT_EQ(Form->SpinEditThermoMax->Increment(), s.step);
    EXPECT_EQ(HyoudaiRandom, s.text);
  }
  EXPECT_EQ(Form->SpinEditMeterMax->Increment(), 10);
}

// The marker would be overwritten by a run of the maximum's handler. 0..50 spans exactly five
// steps of 10, so neither end has to move.
TEST_F(RandomRange, StepChangeRunsNoRangeHandlerWhenTheTextsStay) {
  HyoudaiThermoMax = "marker, ";
  Pick(Form->RadioGroupRandom, 0);
  EXPECT_EQ(HyoudaiThermoMax, "marker, ");
}

// Chi-square of many draws against the probabilities of the step reduction, over a fixed
// set of clock seeds, so the result cannot change between runs.
struct DistributionCase {
  const char* name;
  int item;
  const char* min;
  const char* max;
  std::map<int, double> probabilities;
  double critical;  // chi-square at 0.1 % for the number of values less one
};

class Distribution : public WorksheetFixture, public ::testing::WithParamInterface<DistributionCase> {};

// Models a draw as a uniform r in 0..max-min whose remainder by the step is dropped. For 0..50 at
// step 5 there are 51 values of r: 45 to 49 all give 45, but only 50 gives 50, so the top value is
// rarer. n is a double to keep 1 / n from being an integer division.
std::map<int, double> Weights(int min, int max, int step) {
  const double n = max - min + 1;
  std::map<int, double> result;
  for (int r = 0; r <= max - min; ++r) result[min + r / step * step] += 1 / n;
  return result;
}

TEST_P(Distribution, MatchesTheStepReduction) {
  const DistributionCase& c = GetParam();
  Pick(Form->RadioGroupRandom, c.item);
  Paste(Form->SpinEditThermoMin, c.min);
  Paste(Form->SpinEditThermoMax, c.max);
  // The range rules may have moved a pasted end, and the probabilities hold only for exactly this
  // range.
  ASSERT_EQ(Form->SpinEditThermoMin->Text(), c.min);
  ASSERT_EQ(Form->SpinEditThermoMax->Text(), c.max);
  std::map<int, int> counts;
  const int draws = 3000;
  Seed = 7;
  for (int d = 0; d < draws; ++d) {
    Form->Renew(Form->ButtonNew);
    for (int i = 1; i <= kGaugeCount; ++i) ++counts[std::stoi(Form->StringGrid1->Cell(i, 1))];
  }
  double chiSquare = 0;
  for (const auto& [value, p] : c.probabilities) {
    const double expected = p * draws * 6;
    // For an expected value that was never drawn, counts[value] yields 0, so its whole expected
    // count enters the sum. Erasing each expected value leaves only unexpected ones for the check
    // below.
    chiSquare += std::pow(counts[value] - expected, 2) / expected;
    counts.erase(value);
  }
  EXPECT_TRUE(counts.empty()) << "a value outside the expected set was drawn";
  EXPECT_LT(chiSquare, c.critical);
}

// The critical value must follow the number of values: 0..50 at step 5 gives 11 values, hence 10
// degrees of freedom and 29.59. Changing a range or step means looking it up again.
INSTANTIATE_TEST_SUITE_P(
    Table, Distribution,
    ::testing::Values(DistributionCase{"ZeroTo50Step5", 1, "0", "50", Weights(0, 50, 5), 29.59},
                      DistributionCase{"Minus20To50Step10", 0, "-20", "50", Weights(-20, 50, 10), 24.32},
                      DistributionCase{"ThreeTo50Step5", 1, "3", "50", Weights(3, 50, 5), 27.88},
                      DistributionCase{"ZeroTo50Step1", 2, "0", "50", Weights(0, 50, 1), 86.66}),
    [](const auto& info) { return std::string(info.param.name); });

// Checks Weights() by hand-worked numbers, since the distribution tests rest on it. For 3..50 at
// step 5, r runs over 48 values and only 45, 46 and 47 reach 48, hence 3/48.
TEST(DistributionWeights, FollowTheWorkedProbabilities) {
  const auto weights = Weights(0, 50, 5);
  EXPECT_DOUBLE_EQ(weights.at(50), 1.0 / 51);
  EXPECT_DOUBLE_EQ(weights.at(45), 5.0 / 51);
  EXPECT_DOUBLE_EQ(Weights(3, 50, 5).at(48), 3.0 / 48);
  EXPECT_DOUBLE_EQ(Weights(-20, 50, 10).at(50), 1.0 / 71);
}

// With both scale bounds at 40 no five-step gap is possible, and the scale bound holds both ends
// at 40.
TEST_F(RandomRange, EqualEndsGiveSixEqualValues) {
  Pick(Form->RadioGroupRandom, 2);
  Paste(Form->SpinEditMeterMin, "40");
  Paste(Form->SpinEditMeterMax, "40");
  Paste(Form->SpinEditThermoMin, "40");
  Paste(Form->SpinEditThermoMax, "40");
  ASSERT_EQ(Form->SpinEditThermoMin->Text(), "40");
  ASSERT_EQ(Form->SpinEditThermoMax->Text(), "40");
  Form->Renew(nullptr);
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{"度", "40", "40", "40", "40", "40", "40"}));
}

TEST_F(RandomRange, AnEmptyRangeDrawsTheMinimum) {
  Paste(Form->SpinEditMeterMin, "60");
  Paste(Form->SpinEditThermoMin, "10");  // the scale wins: 60 above the maximum 50
  Form->Renew(nullptr);
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{"度", "60", "60", "60", "60", "60", "60"}));
}

// The range is 25..20, but its minimum lies above the scale top, so 20 is drawn instead of 25 and
// grid and gauges agree.
TEST_F(RandomRange, AnEmptyRangeBeyondTheScaleDrawsWhatTheGaugesShow) {
  Paste(Form->SpinEditThermoMin, "25");
  Paste(Form->SpinEditMeterMax, "20");
  PressKey(Form->SpinEditThermoMax, Qt::Key_Down);  // held at the scale top, below 25
  ASSERT_EQ(Form->SpinEditThermoMax->Text(), "20");
  ClickButton(Form->ButtonNew);
  EXPECT_EQ(GridRow(1), (std::vector<std::string>{"度", "20", "20", "20", "20", "20", "20"}));
  EXPECT_EQ(GaugeValues(), std::vector<int>(6, 20));
}

TEST_F(RandomRange, AValueAboveTheScaleShowsClampedWhileTheGridKeepsIt) {
  Paste(Form->SpinEditMeterMax, "40");  // the random maximum stays 50
  // Without this flag the test could pass with no value above 40. At step 5 over 0..50, 6 of the
  // 51 values of r give 45 or 50, so one turns up early in 300 draws.
  bool sawClamped = false;
  for (int d = 0; d < 50 && !sawClamped; ++d) {
    Form->Renew(nullptr);
    for (int i = 1; i <= kGaugeCount; ++i) {
      const int drawn = std::stoi(Form->StringGrid1->Cell(i, 1));
      EXPECT_EQ(Form->Gauge(i)->Value(), std::min(drawn, 40));
      sawClamped = sawClamped || drawn > 40;
    }
  }
  EXPECT_TRUE(sawClamped);
}

TEST_F(RandomRange, AFieldThatIsNoNumberDrawsFromMinus20) {
  TypeOver(Form->SpinEditThermoMin, "");
  Pick(Form->RadioGroupRandom, 2);
  // The step change read the empty field as -20 and wrote it back.
  EXPECT_EQ(Form->SpinEditThermoMin->Text(), "-20");
  // At step 1 the span from -20 to 50 needs no move, so the lone minus stays in the field.
  // Negative draws then show that it is read as -20: read as 0, it could give none.
  TypeOver(Form->SpinEditThermoMin, "-");
  ASSERT_EQ(Form->SpinEditThermoMin->Text(), "-");
  bool sawNegative = false;
  for (int d = 0; d < 20; ++d) {
    Form->Renew(nullptr);
    for (int i = 1; i <= kGaugeCount; ++i)
      sawNegative = sawNegative || std::stoi(Form->StringGrid1->Cell(i, 1)) < 0;
  }
  EXPECT_TRUE(sawNegative);
}

}  // namespace
