/*
 * Takes a practice session through answering, marking, another try and the next round, and checks
 * the marks, the running tally and the record made for each counted press. The parameterised tests
 * run the same steps for reading, setting and day exercises, with helpers that build right and
 * wrong answers from the open round. The remaining tests cover question bounds, settings changed
 * in mid-round, switching exercises and settings that cannot hold a day. Seeds, time and machine
 * name are pinned, so every run repeats.
 */
#include <gtest/gtest.h>

#include <string>

#include "DayRound.h"
#include "PracticeSession.h"

namespace {

const TPracticeSettings kSettings{{-10, 40, 1}, {-20, 50, 1}, 10, "summary A"};

// Each call makes a new counter that starts at 7, so every session built from it draws the same
// rounds. The lambda is mutable because it keeps its own seed.
TSessionEnvironment PinnedEnvironment() {
  return {[seed = std::uint64_t{7}]() mutable { return seed++; }, [] { return std::string("2026-12-15T09:40:02+09:00"); },
          "pc-3"};
}

// The right answer to question i of the round, as the pupil gives it.
TResponse RightAnswer(const TPracticeSession& session, int question) {
  const int asked = session.Round().Asked(question);
  if (AnswerKindOf(session.Exercise(), question) == akWritten) return {std::to_string(asked), std::nullopt};
  return {std::string(), asked};
}

// A wrong one: a degree off, or another choice.
TResponse WrongAnswer(const TPracticeSession& session, int question) {
  const int asked = session.Round().Asked(question);
  if (AnswerKindOf(session.Exercise(), question) == akWritten) return {std::to_string(asked + 1), std::nullopt};
  // A choice of 0 becomes 1 and any other goes one down, so 2 becomes 1; the result differs from
  // the right choice and does not fall below 0.
  return {std::string(), asked == 0 ? 1 : asked - 1};
}

struct SittingCase {
  // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* Name;
  TExercise Exercise;
};

class Sitting : public ::testing::TestWithParam<SittingCase> {
 protected:
  TPracticeSession Session{kSettings, PinnedEnvironment()};
  void SetUp() override {
    Session.SetPupil("やまだ はなこ");
    // A fatal failure here keeps the test body from running on the wrong exercise.
    ASSERT_TRUE(Session.ChooseExercise(GetParam().Exercise));
  }
};

// Question 1 right, question 2 wrong, question 3 left empty, the rest right.
TEST_P(Sitting, MarksCountsAndRecordsOnePress) {
  const int count = Session.Round().Count();
  ASSERT_EQ(count, QuestionCount(GetParam().Exercise));
  for (int i = 1; i <= count; ++i)
    if (i != 3) Session.Respond(i, i == 2 ? WrongAnswer(Session, i) : RightAnswer(Session, i));
  EXPECT_TRUE(Session.AnswersNotMarked());

  const TMarked marked = Session.Mark();
  // Answered first, then right: with six questions, one empty and one wrong, this is 5 and 4.
  EXPECT_EQ(marked.Marking, (TMarking{count - 1, count - 2}));
  EXPECT_EQ(marked.Questions.size(), static_cast<std::size_t>(count)) << "every question was open";
  EXPECT_EQ(Session.Round().Question(2).State, qsWrong);
  EXPECT_EQ(Session.Round().Question(3).State, qsOpen);
  EXPECT_EQ(Session.Tally(), (TTally{1, count - 1, count - 2}));
  EXPECT_FALSE(Session.AnswersNotMarked());

  ASSERT_TRUE(marked.Record);
  const TRoundRecord& record = *marked.Record;
  EXPECT_EQ(record.Pupil, "やまだ はなこ");
  EXPECT_EQ(record.Time, "2026-12-15T09:40:02+09:00");
  EXPECT_EQ(record.Machine, "pc-3");
  EXPECT_EQ(record.Exercise, GetParam().Exercise);
  EXPECT_EQ(record.Settings, "summary A");
  EXPECT_EQ(record.Scale, (TRecordedScale{-20, 50, 1, 10}));
  ASSERT_EQ(record.Answers.size(), static_cast<std::size_t>(count));
  // Answers counts from 0 and questions from 1, so index 1 is question 2.
  EXPECT_EQ(record.Answers[1].Mark, mkWrong);
  EXPECT_EQ(record.Answers[2].Mark, mkUnanswered);
  EXPECT_EQ(record.Answers[0].Asked, Session.Round().Asked(1));
}

TEST_P(Sitting, AnotherTryAsksTheWrongOnesAloneAndCountsThemOnce) {
  const int count = Session.Round().Count();
  for (int i = 1; i <= count; ++i) Session.Respond(i, i == 2 ? WrongAnswer(Session, i) : RightAnswer(Session, i));
  Session.Mark();

  EXPECT_FALSE(Session.Respond(1, WrongAnswer(Session, 1))) << "a right answer is closed";
  // The press has to come before Retry, while no answer has changed since the last marking.
  EXPECT_FALSE(Session.Mark().Record) << "marking again without a change counts nothing";
  EXPECT_EQ(Session.Retry(), std::vector<int>{2});
  EXPECT_EQ(Session.Response(2), TResponse{}) << "another try starts from an empty answer";
  EXPECT_EQ(Session.Response(1), RightAnswer(Session, 1)) << "a closed question keeps what was marked";

  ASSERT_TRUE(Session.Respond(2, RightAnswer(Session, 2)));
  const TMarked marked = Session.Mark();
  EXPECT_EQ(marked.Questions, std::vector<int>{2});
  EXPECT_EQ(marked.Marking, (TMarking{1, 1}));
  ASSERT_TRUE(marked.Record);
  EXPECT_EQ(marked.Record->Answers[0].Mark, mkNone) << "closed before this press";
  EXPECT_EQ(marked.Record->Answers[1].Mark, mkRight);
  EXPECT_TRUE(Session.Round().AllRight());
  // With six questions the first press adds 6 answered and 5 right, the second 1 and 1, which
  // gives 7 and 6. The press without a change adds nothing, so the first number is 2.
  EXPECT_EQ(Session.Tally(), (TTally{2, count + 1, count}));
}

// Runs both parameterised tests once for each exercise, six in all, with names that end in read,
// set or day.
INSTANTIATE_TEST_SUITE_P(EachExercise, Sitting,
                         ::testing::Values(SittingCase{"read", exRead}, SittingCase{"set", exSet},
                                           SittingCase{"day", exDay}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(PracticeSession, RefusesAnswersOutsideTheRound) {
  TPracticeSession session(kSettings, PinnedEnvironment());
  session.ChooseExercise(exRead);
  EXPECT_FALSE(session.Respond(0, {"1", std::nullopt}));
  EXPECT_FALSE(session.Respond(kGaugeCount + 1, {"1", std::nullopt}));
  // Numbers run from 1 to kGaugeCount, both included.
  EXPECT_TRUE(session.Respond(kGaugeCount, {"1", std::nullopt}));
}

TEST(PracticeSession, NewSettingsWaitForTheNextRound) {
  TPracticeSession session(kSettings, PinnedEnvironment());
  session.ChooseExercise(exRead);
  TPracticeSettings narrow = kSettings;
  // A range of one value makes the change visible: once these settings hold, every question has to
  // ask 30.
  narrow.Rule = {30, 30, 1};
  narrow.Summary = "summary B";
  session.SetSettings(narrow);
  EXPECT_EQ(session.Settings().Summary, "summary A");
  session.Respond(1, {"0", std::nullopt});
  // The record names the settings that the round was drawn with, not those waiting.
  EXPECT_EQ(session.Mark().Record->Settings, "summary A");

  session.NextRound();
  EXPECT_EQ(session.Settings().Summary, "summary B");
  for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(session.Round().Asked(i), 30);
  EXPECT_EQ(session.Response(1), TResponse{}) << "a new round starts with empty answers";
  EXPECT_EQ(session.Tally().Rounds, 1) << "the tally lasts the sitting";
}

TEST(PracticeSession, SwitchingExercisesDrawsTheirRounds) {
  TPracticeSession session(kSettings, PinnedEnvironment());
  // Set before the exercise is chosen, since choosing draws the day.
  session.SetWeather(wtRainy);
  ASSERT_TRUE(session.ChooseExercise(exDay));
  EXPECT_EQ(session.Round().Count(), kDayQuestionCount);
  EXPECT_EQ(session.Day().Weather, wtRainy);
  EXPECT_EQ(session.Round().Asked(kDayWeatherQuestion), wtRainy);
  ASSERT_TRUE(session.ChooseExercise(exSet));
  EXPECT_EQ(session.Exercise(), exSet);
  EXPECT_EQ(session.Round().Count(), kGaugeCount);
}

TEST(PracticeSession, SettingsThatCannotHoldADayGoBackToReading) {
  TPracticeSettings everyFive = kSettings;
  // Lines every 5 degrees cannot show a day's small changes, so no day can be drawn. The refusal
  // still leaves a full reading round open.
  everyFive.Scale.LineInterval = 5;
  TPracticeSession session(everyFive, PinnedEnvironment());
  EXPECT_FALSE(session.ChooseExercise(exDay));
  EXPECT_EQ(session.Exercise(), exRead);
  EXPECT_EQ(session.Round().Count(), kGaugeCount);
}

}  // namespace
