#include <gtest/gtest.h>

#include <climits>

#include "Mistakes.h"

namespace mistake_kinds {

constexpr TRecordedScale kTens{-20, 40, 1, 10};
constexpr TRecordedScale kTwosAndTens{-20, 40, 2, 10};
constexpr TRecordedScale kFivesAndTens{-20, 50, 5, 10};
constexpr TRecordedScale kFivesAndTwenties{-40, 100, 5, 20};
constexpr TRecordedScale kNoIntervals{-20, 40, 0, 0};
constexpr TRecordedScale kNegativeIntervals{-20, 40, -1, -10};

struct MistakeCase {
  int Value;
  TRecordedScale Scale;
  int Answer;
  std::optional<TMistake> Kind;
};

std::string Described(int value, int answer, const TRecordedScale& scale) {
  return std::to_string(value) + " read as " + std::to_string(answer) + " with lines every " +
         std::to_string(scale.LineInterval) + " and numbers every " + std::to_string(scale.NumberInterval);
}

// Alone in its round, an answer that two kinds explain is told as the earlier kind.
TEST(Mistakes, TellsAWrongReadingAloneByTheFirstKindThatExplainsIt) {
  const MistakeCase cases[] = {
      {12, kTens, 12, std::nullopt},
      {0, kTens, 0, std::nullopt},
      // every line taken as one degree, counted from the number nearer zero
      {26, kTwosAndTens, 23, msEachLineOne},
      {28, kTwosAndTens, 24, msEachLineOne},
      {24, kTwosAndTens, 22, msEachLineOne},  // also a line away
      {-6, kTwosAndTens, -3, msEachLineOne},
      {25, kFivesAndTens, 21, msEachLineOne},
      {-15, kFivesAndTens, -11, msEachLineOne},
      {13, kTens, 11, msOther},  // on lines of 1 every line is one degree
      // the nearest number read
      {25, kTens, 30, msNearestNumber},
      {25, kTens, 20, msNearestNumber},  // at the middle either number is as near
      {27, kTens, 30, msNearestNumber},
      {24, kTens, 20, msNearestNumber},
      {-4, kTens, 0, msNearestNumber},
      {29, kTens, 30, msNearestNumber},        // also a line away
      {25, kFivesAndTens, 30, msNearestNumber},  // also a line away
      {26, kTwosAndTens, 30, msNearestNumber},
      {24, kTens, 30, msOther},  // 20 is nearer
      // below zero counted from the wrong end
      {-6, kTens, -4, msBelowZeroWrongEnd},
      {-2, kTens, -8, msBelowZeroWrongEnd},
      {-3, kTens, -7, msBelowZeroWrongEnd},  // between -10 and 0, not between 0 and 10
      {-13, kTens, -17, msBelowZeroWrongEnd},
      {-6, kTwosAndTens, -4, msBelowZeroWrongEnd},  // also a line away
      {-35, kFivesAndTwenties, -25, msBelowZeroWrongEnd},
      // the sign
      {-5, kTens, 5, msSignMissed},  // also a numbers' interval away
      {5, kTens, -5, msSignMissed},
      {-6, kTens, 6, msSignMissed},
      {1, kTwosAndTens, -1, msSignMissed},  // also a line away
      // a line too far
      {12, kTens, 13, msOneLineOff},
      {12, kTens, 11, msOneLineOff},
      {0, kTens, -1, msOneLineOff},
      {16, kTwosAndTens, 14, msOneLineOff},  // also the wrong end
      {16, kTwosAndTens, 18, msOneLineOff},
      {35, kFivesAndTwenties, 30, msOneLineOff},
      // the slips that stay
      {12, kTens, 22, msNumberBeside},
      {12, kTens, 2, msNumberBeside},
      {0, kTens, 10, msNumberBeside},
      {0, kTens, -10, msNumberBeside},
      {35, kFivesAndTwenties, 55, msNumberBeside},
      {12, kTens, 18, msWrongEnd},
      {12, kTwosAndTens, 18, msWrongEnd},
      {35, kFivesAndTwenties, 25, msWrongEnd},
      {25, kFivesAndTwenties, 35, msWrongEnd},  // from 40, the other end
      {29, kTens, 31, msWrongWay},
      {21, kTens, 19, msWrongWay},
      {-29, kTens, -31, msWrongWay},
      {35, kFivesAndTwenties, 45, msWrongWay},  // from the 40 line, the wrong way
      {25, kFivesAndTwenties, 15, msWrongWay},  // from 20, the nearer number
      {-3, kTens, 13, msOther},
      {10, kTens, 30, msOther},  // on a number: no other end to count from
      {0, kTens, 7, msOther},
      {12, kTwosAndTens, 13, msOther},
      {-35, kFivesAndTwenties, 15, msOther},
      // scales without lines or numbers to count
      {5, kNoIntervals, 6, msOther},
      {5, kNoIntervals, -5, msSignMissed},
      {5, kNoIntervals, 15, msOther},
      {5, kNegativeIntervals, 6, msOther},
      {5, kNegativeIntervals, 15, msOther},
      {5, kNegativeIntervals, -5, msSignMissed},
      {INT_MIN, kTens, INT_MAX, msOther},
      {INT_MAX, kTens, INT_MIN, msOther},
      {INT_MIN, kTens, INT_MIN + 1, msOneLineOff},
      {INT_MIN + 5, kTwosAndTens, INT_MIN + 2, msOther},
  };
  for (const MistakeCase& c : cases)
    EXPECT_EQ(ClassifyMistake(c.Value, c.Answer, c.Scale), c.Kind) << Described(c.Value, c.Answer, c.Scale);
}

struct RoundCase {
  const char* Why;
  TRecordedScale Scale;
  std::vector<TReadValue> Readings;
  std::vector<std::optional<TMistake>> Kinds;
};

TEST(Mistakes, TellsAnAnswerThatTwoKindsExplainByTheRoundsOtherReadings) {
  const RoundCase cases[] = {
      {"29 as 30 beside 23 as 24: a line too far", kTens, {{29, 30}, {23, 24}, {36, 37}},
       {msOneLineOff, msOneLineOff, msOneLineOff}},
      {"29 as 30 beside 23 as 20: the nearest number", kTens, {{29, 30}, {23, 20}, {36, 40}},
       {msNearestNumber, msNearestNumber, msNearestNumber}},
      {"-4 as -6 beside lines too far above zero", kTwosAndTens, {{-4, -6}, {16, 18}, {24, 26}},
       {msOneLineOff, msOneLineOff, msOneLineOff}},
      {"-4 as -6 beside right readings above zero: below zero from the wrong end", kTwosAndTens,
       {{-4, -6}, {16, 16}, {-2, -8}}, {msBelowZeroWrongEnd, std::nullopt, msBelowZeroWrongEnd}},
      {"24 as 22 beside 26 as 28: a line too far, not every line as one", kTwosAndTens, {{24, 22}, {26, 28}},
       {msOneLineOff, msOneLineOff}},
      {"24 as 22 beside 26 as 23: every line as one", kTwosAndTens, {{24, 22}, {26, 23}, {14, 14}},
       {msEachLineOne, msEachLineOne, std::nullopt}},
      {"-5 as 5 beside -15 as 15: the sign", kFivesAndTens, {{-5, 5}, {-15, 15}, {20, 20}},
       {msSignMissed, msSignMissed, std::nullopt}},
      {"16 as 14 beside right readings between lines: the wrong end", kTwosAndTens, {{16, 14}, {22, 22}, {28, 28}},
       {msWrongEnd, std::nullopt, std::nullopt}},
      {"nothing explained: other", kTens, {{13, 35}, {14, 14}}, {msOther, std::nullopt}},
      {"an empty round", kTens, {}, {}},
  };
  for (const RoundCase& c : cases) EXPECT_EQ(ClassifyRound(c.Readings, c.Scale), c.Kinds) << c.Why;
}

struct MisreadCase {
  TMistake Kind;
  int Value;
  TRecordedScale Scale;
  std::optional<int> Answer;
};

// What a pupil with each misconception reads, which the practice aims its questions by.
TEST(Mistakes, MisreadsOnlyWhereTheMisconceptionMakesTheReadingWrong) {
  const MisreadCase cases[] = {
      {msEachLineOne, 26, kTwosAndTens, 23},
      {msEachLineOne, -6, kTwosAndTens, -3},
      {msEachLineOne, 27, kTens, std::nullopt},  // lines of 1
      {msEachLineOne, 30, kTwosAndTens, std::nullopt},  // on a number
      {msNearestNumber, 26, kTwosAndTens, 30},
      {msNearestNumber, 25, kTens, 30},
      {msNearestNumber, -15, kFivesAndTens, -10},
      {msNearestNumber, -20, kTens, std::nullopt},
      {msBelowZeroWrongEnd, -6, kTens, -4},
      {msBelowZeroWrongEnd, -5, kTens, std::nullopt},  // the middle reads the same from either end
      {msBelowZeroWrongEnd, 6, kTens, std::nullopt},
      {msSignMissed, -6, kTens, 6},
      {msSignMissed, 6, kTens, std::nullopt},
      {msSignMissed, 0, kTens, std::nullopt},
      {msOneLineOff, 23, kTens, 24},
      {msOneLineOff, -6, kTwosAndTens, -8},
      {msOneLineOff, 20, kTens, std::nullopt},
      {msWrongEnd, 12, kTens, std::nullopt},  // a slip, not a rule of reading
      {msOther, 12, kTens, std::nullopt},
      {msEachLineOne, 26, kNoIntervals, std::nullopt},
      {msNearestNumber, 26, kNegativeIntervals, std::nullopt},
      {msSignMissed, INT_MIN, kTens, std::nullopt},  // its size is no int
  };
  for (const MisreadCase& c : cases) {
    EXPECT_EQ(MisreadAs(c.Kind, c.Value, c.Scale), c.Answer) << "kind " << int(c.Kind) << ", " << c.Value;
    if (c.Answer) {
      EXPECT_EQ(ClassifyMistake(c.Value, *c.Answer, c.Scale), c.Kind) << "kind " << int(c.Kind) << ", " << c.Value;
    }
  }
}

}  // namespace mistake_kinds
