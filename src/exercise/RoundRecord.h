#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Exercise.h"
#include "Reading.h"

// What a marked round leaves for the teacher, and what a wrong answer tells about the
// reading that produced it.

// One question of a round as the teacher sees it later.
struct TAnswerRecord {
  TAnswerRecord() = default;
  TAnswerRecord(int asked, std::string response, TMark mark, std::optional<int> chosen = std::nullopt)
      : Asked(asked), Response(std::move(response)), Mark(mark), Chosen(chosen) {}

  int Asked = 0;
  // What the pupil wrote; empty for an answer that is chosen.
  std::string Response;
  // This press's verdict; mkNone for a question that an earlier press had closed.
  TMark Mark = mkNone;
  // The value chosen: a column's height, a point's temperature, an hour (13 for 13時) or
  // a weather's number; none while nothing was chosen, and for a written answer.
  std::optional<int> Chosen;
  bool operator==(const TAnswerRecord&) const = default;
};

// The scale the questions were asked on, as far as a mistake's kind depends on it.
struct TRecordedScale {
  int Min = 0;
  int Max = 100;
  int LineInterval = 1;
  int NumberInterval = 10;
  bool operator==(const TRecordedScale&) const = default;
};

// One press of marking that marked something.
struct TRoundRecord {
  std::string Pupil;  // empty: practised without a name
  // Local time with its offset, ISO 8601: "2026-12-15T09:40:02+09:00".
  std::string Time;
  std::string Machine;
  TExercise Exercise = exRead;
  std::string Settings;  // the sheet's summary line
  TRecordedScale Scale;
  std::vector<TAnswerRecord> Answers;  // question 1 first
  bool operator==(const TRoundRecord&) const = default;
};

// What a wrong reading most likely came from, in the order they are told apart.
enum TMistake : unsigned char {
  msSignMissed,    // the value's size with the other sign
  msOneLineOff,    // one line interval away
  msNumberBeside,  // one numbers' interval away: the number beside the line was read
  msWrongEnd,      // counted from the other number of the interval the value lies in
  msWrongWay,      // counted from the nearest number, but away from the value: 31 for 29
  msOther,
};
constexpr int kMistakeKinds = 6;

// The kind of a wrong answer `answer` for `value`; nullopt when they are equal.
std::optional<TMistake> ClassifyMistake(int value, int answer, const TRecordedScale& scale);

// The number an answer record gives (a written reading, or a chosen value); nullopt when
// there is none.
std::optional<int> AnsweredValue(TAnswerKind kind, const TAnswerRecord& answer);

// The mistake behind question `question` (1 onwards) marked wrong; nullopt for any other
// question, and for one that does not ask a temperature.
std::optional<TMistake> MistakeOf(TExercise exercise, int question, const TAnswerRecord& answer,
                                  const TRecordedScale& scale);
