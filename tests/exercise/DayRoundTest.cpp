/*
 * Follows a day's round from its questions through marking to the texts and records the teacher
 * sees. DayRound builds the questions from a day, Mark takes one response per question in question
 * order, and MarkedAnswers then turns the marked round into records. Questions count from 1: six
 * readings, six points, then the hottest hour, the change and the weather.
 */
#include <gtest/gtest.h>

#include "AnswerTexts.h"
#include "DayRound.h"
#include "MarkingRecord.h"

namespace {

// A sunny day: 10 at 9時 rising to its highest, 17, at 13時; 6 degrees up by 14時.
const TDay kSunny{wtSunny, {10, 12, 14, 15, 17, 16}};

// A full set of right responses in question order, so the response to question n is at index n -
// 1. Tests spoil single entries of it. The unit after a number and the full-width digit in "６ど"
// must not cost a mark.
std::vector<TResponse> AllRight() {
  std::vector<TResponse> responses;
  for (int value : kSunny.Values) responses.push_back({std::to_string(value) + "度", std::nullopt});
  for (int value : kSunny.Values) responses.push_back({"", value});
  responses.push_back({"", 13});
  responses.push_back({"６ど", std::nullopt});
  responses.push_back({"", wtSunny});
  return responses;
}

TEST(DayRound, AsksEveryReadingPointAndAnswerOfTheDay) {
  const TRound round = DayRound(kSunny);
  ASSERT_EQ(round.Count(), kDayQuestionCount);
  EXPECT_EQ(round.Asked(2), 12);
  EXPECT_EQ(round.Asked(kDayFirstPoint + 4), 17);
  EXPECT_EQ(round.Asked(kDayHottestQuestion), 13);
  // The change runs from the first hour to the last, 16 - 10 = 6, not up to the highest reading,
  // which would give 7.
  EXPECT_EQ(round.Asked(kDayChangeQuestion), 6);
  EXPECT_EQ(round.Asked(kDayWeatherQuestion), wtSunny);
  EXPECT_EQ(DayRound({wtRainy, {14, 13, 13, 12, 11, 11}}).Asked(kDayChangeQuestion), 3)
      << "a fall is asked as the degrees fallen";
}

TEST(DayRound, MarksWrittenAndChosenAnswersEachByItsKind) {
  TRound round = DayRound(kSunny);
  EXPECT_EQ(round.Mark(AllRight()), (TMarking{kDayQuestionCount, kDayQuestionCount}));
  EXPECT_TRUE(round.AllRight());

  round = DayRound(kSunny);
  std::vector<TResponse> responses = AllRight();
  responses[1].Text = "13";                              // a reading one line off
  responses[kDayFirstPoint].Set = std::nullopt;          // 10時's point not placed
  responses[kDayFirstPoint + 2].Set = 13;                // 12時's point two degrees low
  responses[kDayChangeQuestion - 1].Text = "ろく";       // not a number
  responses[kDayWeatherQuestion - 1].Set = wtCloudy;
  // Of 15 questions, the unplaced point and the answer that is no number are left out of the first
  // count, giving 13; the three wrong ones leave 10 right.
  EXPECT_EQ(round.Mark(responses), (TMarking{13, 10}));
  EXPECT_EQ(round.Question(kDayFirstPoint + 1).Mark, mkUnanswered);
  EXPECT_EQ(round.Question(kDayChangeQuestion).Mark, mkNotANumber);
  // Only answers marked wrong reopen: questions 2, 10 and 15. Question 8, unanswered, and question
  // 14, not a number, are not in the list.
  EXPECT_EQ(round.ReopenWrong(), (std::vector<int>{2, kDayFirstPoint + 3, kDayWeatherQuestion}));
}

// The teacher reads what each question asked, and the answers as the sheet writes them.
TEST(DayRound, NamesItsQuestionsAndAnswersForTheTeacher) {
  EXPECT_EQ(DayQuestionName(1), "9時の気温");
  EXPECT_EQ(DayQuestionName(kDayFirstPoint + 5), "14時の点");
  EXPECT_EQ(DayQuestionName(kDayWeatherQuestion), "天気");
  EXPECT_EQ(DayQuestionName(kDayQuestionCount + 1), "");
  EXPECT_EQ(DayAnswerText(kDayHottestQuestion, 13), "13時");
  EXPECT_EQ(DayAnswerText(kDayWeatherQuestion, wtRainy), "雨");
  EXPECT_EQ(DayAnswerText(kDayWeatherQuestion, 7), "7") << "a number from a damaged record stays a number";
}

// The teacher reads every question of a record the same way, wherever it is shown.
TEST(DayRound, IsReadByTheTeacherAsTheSheetWritesIt) {
  EXPECT_EQ(QuestionText(exDay, kDayFirstPoint), "7（9時の点）");
  EXPECT_EQ(QuestionText(exRead, 3), "3");
  EXPECT_EQ(AskedText(exDay, kDayHottestQuestion, 13), "13時");
  EXPECT_EQ(AskedText(exDay, kDayFirstPoint, -3), "-3");
  // A change that could be read is shown as its number with the unit, whatever way it was written;
  // one that is not a number is shown as typed.
  EXPECT_EQ(AnswerText(exDay, kDayChangeQuestion, {6, "６ど", mkRight}), "6度");
  EXPECT_EQ(AnswerText(exDay, kDayChangeQuestion, {6, "ろく", mkNotANumber}), "ろく");
  EXPECT_EQ(AnswerText(exDay, 2, {12, "１２", mkRight}), "１２") << "a reading is shown as written";
  EXPECT_EQ(AnswerText(exDay, kDayWeatherQuestion, {wtSunny, "", mkWrong, wtRainy}), "雨");
  EXPECT_EQ(AnswerText(exDay, kDayFirstPoint, {12, "", mkUnanswered}), "");
  EXPECT_EQ(AnswerText(exSet, 1, {12, "", mkWrong, 14}), "14");
}

TEST(DayRound, LeavesChosenAnswersOnRecordAsNumbers) {
  TRound round = DayRound(kSunny);
  std::vector<TResponse> responses = AllRight();
  responses[kDayWeatherQuestion - 1].Set = wtRainy;
  round.Mark(responses);
  const std::vector<TAnswerRecord> answers = MarkedAnswers(round);
  ASSERT_EQ(answers.size(), static_cast<std::size_t>(kDayQuestionCount));
  // A record holds the number asked, the text exactly as written, the mark and, for a chosen
  // answer, the number chosen. A right point therefore has an empty text and 10 twice.
  EXPECT_EQ(answers[0], (TAnswerRecord{10, "10度", mkRight}));
  EXPECT_EQ(answers[kDayFirstPoint - 1], (TAnswerRecord{10, "", mkRight, 10}));
  EXPECT_EQ(answers[kDayChangeQuestion - 1], (TAnswerRecord{6, "６ど", mkRight}));
  EXPECT_EQ(answers[kDayWeatherQuestion - 1], (TAnswerRecord{wtSunny, "", mkWrong, wtRainy}));
}

}  // namespace
