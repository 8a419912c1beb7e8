/*
 * Checks how a drawn number becomes the value a question asks. A table covers AskedValue for both
 * exercises: a reading is held between the ends of the scale, while a temperature to set moves to
 * a line inside it. DrawQuestions must then give the same six values for the same seed, and
 * DrawsBetweenLines must tell whether a rule can draw values that miss the lines.
 */
#include <gtest/gtest.h>

#include "Questions.h"

namespace {

struct AskedCase {
  const char* Name;
  TExercise Exercise;
  TScale Scale;
  long long Drawn;
  int Asked;
};

class Asked : public ::testing::TestWithParam<AskedCase> {};

// A reading asks what the gauge shows; a temperature to set lies on a line of the scale.
TEST_P(Asked, IsWhatTheGaugeCanShow) {
  const AskedCase& c = GetParam();
  EXPECT_EQ(AskedValue(c.Exercise, c.Scale, c.Drawn), c.Asked);
}

// Lines are multiples of the step, not counted from the minimum: on {-20, 48, 5} the line nearest
// 48 is 50, outside the scale, so 45 is asked. {1, 3, 5} holds no multiple of 5 and falls back to
// its bottom.
INSTANTIATE_TEST_SUITE_P(
    Table, Asked,
    ::testing::Values(AskedCase{"ReadInside", exRead, {-20, 50, 5}, 23, 23},
                      AskedCase{"ReadAboveTheScaleShowsItsTop", exRead, {-20, 50, 1}, 60, 50},
                      AskedCase{"ReadBelowTheScaleShowsItsBottom", exRead, {0, 50, 1}, -20, 0},
                      AskedCase{"SetOnALine", exSet, {-20, 50, 5}, 25, 25},
                      AskedCase{"SetToTheNearestLineBelow", exSet, {-20, 50, 5}, 22, 20},
                      AskedCase{"SetToTheNearestLineAbove", exSet, {-20, 50, 5}, 23, 25},
                      AskedCase{"SetAHalfRoundsUp", exSet, {-20, 50, 2}, 3, 4},
                      AskedCase{"SetANegativeHalfRoundsUp", exSet, {-20, 50, 2}, -3, -2},
                      AskedCase{"SetNearTheTopStaysInside", exSet, {-20, 48, 5}, 48, 45},
                      AskedCase{"SetNearTheBottomStaysInside", exSet, {-18, 50, 5}, -18, -15},
                      AskedCase{"SetBeyondTheScaleTakesItsEndLine", exSet, {-20, 40, 10}, 200, 40},
                      AskedCase{"SetOnAScaleWithoutLinesTakesItsBottom", exSet, {1, 3, 5}, 2, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(DrawQuestions, TheSameSeedAsksTheSameQuestions) {
  const TDrawRule rule{0, 50, 5};
  const TScale scale{-20, 50, 1};
  // Questions may repeat: 0 comes up three times among these six.
  EXPECT_EQ(DrawQuestions(1000, rule, scale), (TAskedValues{0, 0, 15, 30, 45, 0}));
  EXPECT_EQ(DrawQuestions(1000, rule, scale), DrawQuestions(1000, rule, scale));
  EXPECT_NE(DrawQuestions(1001, rule, scale), DrawQuestions(1000, rule, scale));
}

TEST(DrawQuestions, QuestionsOnScreenLieOnLines) {
  const TScale scale{-20, 50, 5};
  for (std::uint64_t seed = 0; seed < 200; ++seed)
    for (int asked : DrawQuestions(seed, {-20, 50, 1}, scale)) {
      EXPECT_EQ(asked % 5, 0) << "seed " << seed;
      EXPECT_GE(asked, -20);
      EXPECT_LE(asked, 50);
    }
}

TEST(DrawQuestions, AnEmptyRangeAsksItsMinimumAsTheGaugeShowsIt) {
  // The minimum 30 lies above the maximum 20, so 30 is drawn each time and then held to the
  // scale's top, 25.
  EXPECT_EQ(DrawQuestions(7, {30, 20, 5}, {-20, 25, 1}), (TAskedValues{25, 25, 25, 25, 25, 25}));
}

}  // namespace

TEST(DrawsBetweenLines, WhenTheStepIsFinerThanTheLines) {
  EXPECT_TRUE(DrawsBetweenLines({0, 50, 1}, {-20, 50, 5}));
  // A step of 5 is coarser than lines every 2, yet it draws 5 and 15, which lie between them.
  EXPECT_TRUE(DrawsBetweenLines({0, 50, 5}, {-20, 50, 2}));
  EXPECT_FALSE(DrawsBetweenLines({0, 50, 10}, {-20, 50, 5}));
  EXPECT_TRUE(DrawsBetweenLines({3, 50, 5}, {-20, 50, 5})) << "steps from a minimum off the lines";
  EXPECT_FALSE(DrawsBetweenLines({0, 50, 1}, {-20, 50, 1}));
  EXPECT_FALSE(DrawsBetweenLines({30, 20, 1}, {-20, 50, 5})) << "an empty range draws its minimum alone";
}
