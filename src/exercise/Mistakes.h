#pragma once

#include <optional>
#include <vector>

// What a wrong reading tells about how the pupil read the scale.

// The scale the questions were asked on, as far as a mistake's kind depends on it.
struct TRecordedScale {
  int Min = 0;
  int Max = 100;
  int LineInterval = 1;
  int NumberInterval = 10;
  bool operator==(const TRecordedScale&) const = default;
};

// What a wrong reading most likely came from. Where two kinds explain one answer alike,
// the earlier one is told.
enum TMistake : unsigned char {
  msEachLineOne,        // every line taken as one degree: 26 read as 23 on lines of 2
  msNearestNumber,      // the nearest number read instead of counting lines: 25 read as 30
  msBelowZeroWrongEnd,  // below zero counted up from the number below: -6 read as -4
  msSignMissed,         // the value's size with the other sign
  msOneLineOff,         // the lines counted instead of the gaps between them: a line too far
  msNumberBeside,       // one numbers' interval away: the number beside the line was read
  msWrongEnd,           // above zero, counted from the other number of the interval
  msWrongWay,           // counted from the nearest number, but away from the value: 31 for 29
  msOther,
};
constexpr int kMistakeKinds = 9;

// The misreadings that a pupil makes again and again, as a rule of reading that practice
// can aim at; the others are slips.
constexpr bool IsMisconception(TMistake kind) { return kind <= msOneLineOff; }

// What a pupil who reads by the misconception `kind` answers for `value`; none where the
// misconception leaves the reading right, and for a kind that is no misconception.
std::optional<int> MisreadAs(TMistake kind, int value, const TRecordedScale& scale);
// True when the misconception would make the reading of `value` wrong.
bool CanShow(TMistake kind, int value, const TRecordedScale& scale);

// The kind of a wrong answer `answer` for `value` by itself; nullopt when they are equal.
std::optional<TMistake> ClassifyMistake(int value, int answer, const TRecordedScale& scale);

// A reading marked in a round: the value asked and the number answered.
struct TReadValue {
  int Value = 0;
  int Answer = 0;
};

// The kind of each wrong reading of a round (nullopt for a right one). An answer that
// several kinds explain is told as the one that the round's other readings bear out most:
// each other wrong reading that the kind explains counts for it, each other reading that
// the misconception would have made wrong, and did not, against it.
std::vector<std::optional<TMistake>> ClassifyRound(const std::vector<TReadValue>& readings,
                                                   const TRecordedScale& scale);
