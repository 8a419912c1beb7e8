#include <gtest/gtest.h>

#include <climits>

#include "RoundRecord.h"

namespace {

constexpr TRecordedScale kTens{-20, 40, 1, 10};
constexpr TRecordedScale kTwosAndTens{-20, 40, 2, 10};
constexpr TRecordedScale kFivesAndTwenties{-40, 100, 5, 20};
constexpr TRecordedScale kNoIntervals{-20, 40, 0, 0};
constexpr TRecordedScale kNegativeIntervals{-20, 40, -1, -10};

struct MistakeCase {
  int Value;
  TRecordedScale Scale;
  int Answer;
  std::optional<TMistake> Kind;
};

TEST(RoundRecord, ClassifiesAWrongReadingByTheFirstKindThatFits) {
  const MistakeCase cases[] = {
      {12, kTens, 12, std::nullopt},
      {0, kTens, 0, std::nullopt},
      {-5, kTens, 5, msSignMissed},
      {5, kTens, -5, msSignMissed},         // also a numbers' interval away: the sign comes first
      {1, kTwosAndTens, -1, msSignMissed},  // also a line away
      {12, kTens, 13, msOneLineOff},
      {12, kTens, 11, msOneLineOff},
      {0, kTens, -1, msOneLineOff},
      {12, kTens, 22, msNumberBeside},
      {12, kTens, 2, msNumberBeside},
      {0, kTens, 10, msNumberBeside},
      {0, kTens, -10, msNumberBeside},
      {12, kTens, 18, msWrongEnd},
      {-3, kTens, -7, msWrongEnd},  // between -10 and 0, not between 0 and 10
      {-13, kTens, -17, msWrongEnd},
      {-3, kTens, 13, msOther},
      {10, kTens, 30, msOther},  // on a number: no other end to count from
      {0, kTens, 7, msOther},
      {16, kTwosAndTens, 14, msOneLineOff},  // also the wrong end: a line away comes first
      {16, kTwosAndTens, 18, msOneLineOff},
      {12, kTwosAndTens, 18, msWrongEnd},
      {12, kTwosAndTens, 13, msOther},
      {35, kFivesAndTwenties, 30, msOneLineOff},
      {35, kFivesAndTwenties, 55, msNumberBeside},
      {35, kFivesAndTwenties, 25, msWrongEnd},
      {-35, kFivesAndTwenties, -25, msWrongEnd},  // between -40 and -20
      {-35, kFivesAndTwenties, 15, msOther},
      {35, kFivesAndTwenties, 45, msWrongWay},  // from the 40 line, the wrong way
      {29, kTens, 31, msWrongWay},
      {21, kTens, 19, msWrongWay},
      {-29, kTens, -31, msWrongWay},
      {25, kFivesAndTwenties, 15, msWrongWay},   // from 20, the nearer number
      {25, kFivesAndTwenties, 35, msWrongEnd},   // from 40, the other end
      {5, kNoIntervals, 6, msOther},
      {5, kNoIntervals, -5, msSignMissed},
      {5, kNoIntervals, 15, msOther},
      {5, kNegativeIntervals, 6, msOther},
      {5, kNegativeIntervals, 15, msOther},
      {5, kNegativeIntervals, -5, msSignMissed},
      {INT_MIN, kTens, INT_MAX, msOther},
      {INT_MAX, kTens, INT_MIN, msOther},
      {INT_MIN, kTens, INT_MIN + 1, msOneLineOff},
  };
  for (const MistakeCase& c : cases)
    EXPECT_EQ(ClassifyMistake(c.Value, c.Answer, c.Scale), c.Kind)
        << c.Value << " read as " << c.Answer << " with lines every " << c.Scale.LineInterval
        << " and numbers every " << c.Scale.NumberInterval;
}

struct AnsweredCase {
  TAnswerKind Kind;
  TAnswerRecord Answer;
  std::optional<int> Value;
};

TEST(RoundRecord, TakesTheNumberAWrittenReadingOrAChosenValueGives) {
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

TEST(RoundRecord, NamesAMistakeOnlyForAQuestionMarkedWrongWithANumber) {
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "18", mkWrong}, kTens), msWrongEnd);
  EXPECT_EQ(MistakeOf(exSet, 1, {-5, "", mkWrong, 5}, kTens), msSignMissed);
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "12", mkRight}, kTens), std::nullopt);
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "13", mkNone}, kTens), std::nullopt);
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "", mkUnanswered}, kTens), std::nullopt);
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "じゅう", mkNotANumber}, kTens), std::nullopt);
  EXPECT_EQ(MistakeOf(exRead, 1, {12, "12.5", mkWrong}, kTens), std::nullopt);
}

// A day's readings and points are temperatures; its hour, change and weather are not.
TEST(RoundRecord, NamesADaysMistakeOnlyWhereItAsksATemperature) {
  EXPECT_EQ(MistakeOf(exDay, 2, {12, "18", mkWrong}, kTens), msWrongEnd);
  EXPECT_EQ(MistakeOf(exDay, kDayFirstPoint + 1, {-5, "", mkWrong, 5}, kTens), msSignMissed);
  EXPECT_EQ(MistakeOf(exDay, kDayFirstPoint, {12, "12度", mkWrong}, kTens), std::nullopt) << "a point is chosen";
  for (int question : {kDayHottestQuestion, kDayChangeQuestion, kDayWeatherQuestion})
    EXPECT_EQ(MistakeOf(exDay, question, {13, "", mkWrong, 14}, kTens), std::nullopt) << "question " << question;
}

}  // namespace
