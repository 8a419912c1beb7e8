/*
 * Checks the life of a round of questions from press to press. Each table case plays a list of
 * steps on a new TRound: marking returns how many answers were newly counted and how many were
 * right, and reopening returns the questions that were wrong. The markings are summed in a TTally,
 * which is compared at the end together with the state of each question. Single tests then look at
 * the hints, verdicts and tries a question keeps, and at how MarkResponse picks the text or the
 * chosen value.
 */
#include <gtest/gtest.h>

#include <variant>

#include "Round.h"

namespace {

using TResponses = std::array<TResponse, kGaugeCount>;

// Six written readings.
TResponses Written(std::array<const char*, kGaugeCount> texts) {
  TResponses responses;
  for (int i = 0; i < kGaugeCount; ++i) responses[i].Text = texts[i];
  return responses;
}

constexpr TAskedValues kAsked{10, 20, 30, -5, 0, 45};
const TResponses kAllRight = Written({"10", "20", "30", "-5", "0", "45"});

// A pupil's presses: marking with what the blanks hold, or another try at the wrong ones.
struct Mark {
  // Holds the blanks for the whole round, including those of closed questions, which must not be
  // counted again.
  TResponses Responses;
  TMarking Counted;
};
struct Reopen {
  std::vector<int> Questions;
};
using Step = std::variant<Mark, Reopen>;

// Steps run in order on one round, so what each press is expected to count depends on the presses
// before it. Tally and States describe the end, after the last step.
struct RoundCase {
  const char* Name;
  TExercise Exercise;
  std::vector<Step> Steps;
  TTally Tally;
  std::array<TQuestionState, kGaugeCount> States;
};

class Rounds : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounds, CountEachQuestionOncePerTry) {
  const RoundCase& c = GetParam();
  TRound round(c.Exercise, kAsked);
  TTally tally;
  for (std::size_t at = 0; at < c.Steps.size(); ++at) {
    if (const auto* mark = std::get_if<Mark>(&c.Steps[at])) {
      const TMarking marking = round.Mark(mark->Responses);
      EXPECT_EQ(marking, mark->Counted)
          << "press " << at + 1 << ": counted " << marking.Counted << ", right " << marking.Right;
      // Markings that count nothing are added as well: the tally must not take them for a round,
      // so three presses with the same answers still give one round.
      tally.Add(marking);
    } else {
      // The variant has two alternatives, so a step that is not a Mark is a Reopen and std::get
      // cannot throw here.
      EXPECT_EQ(round.ReopenWrong(), std::get<Reopen>(c.Steps[at]).Questions) << "press " << at + 1;
    }
  }
  EXPECT_EQ(tally, c.Tally) << tally.Rounds << " rounds, " << tally.Asked << " asked, " << tally.Right
                            << " right";
  // Question numbers start at 1, while the expected states are indexed from 0.
  for (int i = 1; i <= kGaugeCount; ++i)
    EXPECT_EQ(round.Question(i).State, c.States[i - 1]) << "question " << i;
}

constexpr auto O = qsOpen, R = qsRight, W = qsWrong;

// In AnotherTryCountsTheWrongOnesAgain the first press counts 6 with 4 right, and reopening frees
// questions 2 and 4. The second press counts those 2, both right, and leaves the blank closed ones
// alone, so the tally is 2 rounds, 8 asked, 6 right. Text without a number leaves its question
// open, so it can be answered on a later press without being reopened.
INSTANTIATE_TEST_SUITE_P(
    Table, Rounds,
    ::testing::Values(
        RoundCase{"AllRight", exRead, {Mark{kAllRight, {6, 6}}}, {1, 6, 6}, {R, R, R, R, R, R}},
        RoundCase{"AllRightThenMarkingAgainCountsNothing",
                  exRead,
                  {Mark{kAllRight, {6, 6}}, Mark{kAllRight, {0, 0}}},
                  {1, 6, 6},
                  {R, R, R, R, R, R}},
        RoundCase{"EmptyBlanksStayOpenAndCountNothing",
                  exRead,
                  {Mark{Written({"", "", "", "", "", ""}), {0, 0}}},
                  {0, 0, 0},
                  {O, O, O, O, O, O}},
        RoundCase{"MarkingThreeTimesWithABlankCountsTheAnswersOnce",
                  exRead,
                  {Mark{Written({"10", "21", "30", "", "0", "45"}), {5, 4}},
                   Mark{Written({"10", "21", "30", "", "0", "45"}), {0, 0}},
                   Mark{Written({"10", "21", "30", "", "0", "45"}), {0, 0}}},
                  {1, 5, 4},
                  {R, W, R, O, R, R}},
        RoundCase{"AWrongAnswerChangedWithoutAnotherTryCountsNothing",
                  exRead,
                  {Mark{Written({"10", "21", "30", "-5", "0", "45"}), {6, 5}}, Mark{kAllRight, {0, 0}}},
                  {1, 6, 5},
                  {R, W, R, R, R, R}},
        RoundCase{"AnotherTryCountsTheWrongOnesAgain",
                  exRead,
                  {Mark{Written({"10", "21", "30", "5", "0", "45"}), {6, 4}}, Reopen{{2, 4}},
                   Mark{Written({"", "20", "", "-5", "", ""}), {2, 2}}},
                  {2, 8, 6},
                  {R, R, R, R, R, R}},
        RoundCase{"TextWithoutANumberStaysOpenAndIsNotReopened",
                  exRead,
                  {Mark{Written({"ごど", "21", "30", "-5", "0", "45"}), {5, 4}}, Reopen{{2}},
                   Mark{Written({"10", "20", "", "", "", ""}), {2, 2}}},
                  {2, 7, 6},
                  {R, R, R, R, R, R}},
        RoundCase{"UntouchedTubesStayOpen",
                  exSet,
                  {Mark{{TResponse{"", 10}, TResponse{"", 22}, {}, {}, {}, TResponse{"", 45}}, {3, 2}}},
                  {1, 3, 2},
                  {R, W, O, O, O, R}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Round, KeepsTheHintAndTheTriesOfEachQuestion) {
  TRound round(exRead, kAsked);
  // Covers three outcomes at once: question 1 has text without a number, question 2 a wrong
  // number, and question 3 nothing.
  round.Mark(Written({"ごど", "21", "", "-5", "0", "45"}));
  EXPECT_EQ(round.Question(1).Mark, mkNotANumber);
  EXPECT_EQ(round.Question(3).Mark, mkUnanswered);
  EXPECT_EQ(round.Question(2).Response.Text, "21");
  round.ReopenWrong();
  EXPECT_EQ(round.Question(2).Mark, mkNone) << "a reopened question has no verdict";
  EXPECT_EQ(round.Question(1).Mark, mkNotANumber) << "an open one keeps its hint";
  round.Mark(Written({"", "22", "", "", "", ""}));
  // Reopening clears the verdict but not the count of tries, so the second wrong answer makes two.
  EXPECT_EQ(round.Question(2).Tries, 2);
  EXPECT_TRUE(round.AnyWrong());
  // Questions 1 and 3 were blank in the second press, so they are still open.
  EXPECT_TRUE(round.AnyOpen());
  EXPECT_FALSE(round.AllRight());
}

TEST(Round, AReadingIsMarkedAsChildrenWriteIt) {
  EXPECT_EQ(MarkResponse(akWritten, {"マイナス５ど", std::nullopt}, -5), mkRight);
  EXPECT_EQ(MarkResponse(akChosen, {"-5", std::nullopt}, -5), mkUnanswered) << "a set question reads the tube";
  EXPECT_EQ(MarkResponse(akChosen, {"", -5}, -5), mkRight);
  EXPECT_EQ(MarkResponse(akChosen, {"", -4}, -5), mkWrong);
}

}  // namespace
