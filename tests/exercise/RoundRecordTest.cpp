/*
 * Checks what can be learned from the recorded answers of a round. AnsweredValue takes a number
 * out of one record, from its text or its chosen value depending on the answer kind. RoundMistakes
 * then names a likely mistake for each question, in question order, using the scale and the other
 * marked answers of the same round.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RoundRecord.h"

namespace {

constexpr TRecordedScale kTens{-20, 40, 1, 10};
// Differs from kTens in the third number alone: with 2 there, 16 read as 18 is one line off.
constexpr TRecordedScale kTwos{-20, 40, 2, 10};

struct AnsweredCase {
  TAnswerKind Kind;
  TAnswerRecord Answer;
  std::optional<int> Value;
};

TEST(RoundRecord, TakesTheNumberAWrittenReadingOrAChosenValueGives) {
  // The kind decides which member counts, and the other is ignored even when it is filled in.
  // INT_MIN must come back as a value, so no number can stand for "nothing chosen".
  const AnsweredCase cases[] = {
      {akWritten, {0, "-5", mkWrong}, -5},
      {akWritten, {0, "マイナス５ど", mkWrong}, -5},
      {akWritten, {0, "12.0", mkWrong}, 12},
      {akWritten, {0, "12.5", mkWrong}, std::nullopt},
      {akWritten, {0, "", mkWrong}, std::nullopt},
      {akWritten, {0, "ごど", mkWrong}, std::nullopt},
      {akWritten, {0, "", mkWrong, 12}, std::nullopt},
      {akChosen, {0, "", mkWrong, 12}, 12},
      {akChosen, {0, "", mkWrong, INT_MIN}, INT_MIN},
      {akChosen, {0, "", mkWrong}, std::nullopt},
      {akChosen, {0, "12", mkWrong}, std::nullopt},
  };
  for (const AnsweredCase& c : cases)
    EXPECT_EQ(AnsweredValue(c.Kind, c.Answer), c.Value)
        << (c.Kind == akWritten ? "written " : "chosen ") << c.Answer.Response;
}

using TMistakes = std::vector<std::optional<TMistake>>;

TEST(RoundRecord, NamesAMistakeOnlyForAQuestionMarkedWrongWithANumber) {
  const std::vector<TAnswerRecord> read{{12, "18", mkWrong},      {12, "12", mkRight},       {12, "13", mkNone},
                                        {12, "", mkUnanswered},   {12, "じゅう", mkNotANumber}, {12, "12.5", mkWrong}};
  // 18 for 12 is the wrong end: 12 is 2 above 10, and 18 is 2 below 20. The final "12.5" is marked
  // wrong too, but gives no whole number to judge.
  EXPECT_EQ(RoundMistakes(exRead, read, kTens),
            (TMistakes{msWrongEnd, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt}));
  EXPECT_EQ(RoundMistakes(exSet, {{-5, "", mkWrong, 5}, {3, "", mkRight, 3}}, kTens), (TMistakes{msSignMissed, std::nullopt}));
  EXPECT_EQ(RoundMistakes(exRead, {}, kTens), TMistakes{});
}

// -4 read as -6 is below zero counted from -10, or a line too far from 0: the round's
// other readings, a line too far above zero, tell which; one closed earlier tells nothing.
TEST(RoundRecord, TellsAMistakeByTheRoundsOtherMarkedReadings) {
  // -6 fits both explanations: it is -10 + 4, and it is one line of 2 beyond -4. The right answer
  // at 16 gives no support for a line too far.
  EXPECT_EQ(RoundMistakes(exRead, {{-4, "-6", mkWrong}, {16, "16", mkRight}}, kTwos), (TMistakes{msBelowZeroWrongEnd, std::nullopt}));
  EXPECT_EQ(RoundMistakes(exRead, {{-4, "-6", mkWrong}, {16, "18", mkWrong}, {24, "26", mkWrong}}, kTwos),
            (TMistakes{msOneLineOff, msOneLineOff, msOneLineOff}));
  EXPECT_EQ(RoundMistakes(exRead, {{-4, "-6", mkWrong}, {16, "18", mkNone}, {24, "26", mkNone}}, kTwos),
            (TMistakes{msBelowZeroWrongEnd, std::nullopt, std::nullopt}));
  EXPECT_EQ(RoundMistakes(exSet, {{-4, "", mkWrong, -6}, {16, "", mkWrong, 18}}, kTwos), (TMistakes{msOneLineOff, msOneLineOff}));
}

// A day's readings and points are temperatures; its hour, change and weather are not.
TEST(RoundRecord, NamesADaysMistakeOnlyWhereItAsksATemperature) {
  std::vector<TAnswerRecord> day(kDayQuestionCount, TAnswerRecord{12, "12", mkRight});
  // Questions count from 1 and the vector from 0, hence the - 1. Points carry a chosen value where
  // readings carry text.
  for (int point = kDayFirstPoint; point < kDayHottestQuestion; ++point) day[point - 1] = {12, "", mkRight, 12};
  day[1] = {12, "18", mkWrong};
  day[kDayFirstPoint] = {-5, "", mkWrong, 5};
  // A point is answered by a chosen value, so this text gives no number and no mistake is expected
  // although it is marked wrong.
  day[kDayFirstPoint - 1] = {12, "12度", mkWrong};
  for (int question : {kDayHottestQuestion, kDayChangeQuestion, kDayWeatherQuestion}) day[question - 1] = {13, "", mkWrong, 14};
  const TMistakes mistakes = RoundMistakes(exDay, day, kTens);
  for (int question = 1; question <= kDayQuestionCount; ++question) {
    const std::optional<TMistake> expected = question == 2                    ? std::optional(msWrongEnd)
                                             : question == kDayFirstPoint + 1 ? std::optional(msSignMissed)
                                                                              : std::nullopt;
    EXPECT_EQ(mistakes[question - 1], expected) << "question " << question;
  }
}

}  // namespace
