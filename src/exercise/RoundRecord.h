#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Exercise.h"
#include "Mistakes.h"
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
  // The misreading that the round was drawn to ask, and the one that this press found
  // gone, after the pupil read it right in rounds aimed at it.
  std::optional<TMistake> Aim = std::nullopt;
  std::optional<TMistake> Gone = std::nullopt;
  bool operator==(const TRoundRecord&) const = default;
};

// The number an answer record gives (a written reading, or a chosen value); nullopt when
// there is none.
std::optional<int> AnsweredValue(TAnswerKind kind, const TAnswerRecord& answer);

// The mistake behind each question of a round (question 1 first) marked wrong, told by
// the round's other readings where several kinds would explain it; nullopt for any other
// question, and for one that does not ask a temperature.
std::vector<std::optional<TMistake>> RoundMistakes(TExercise exercise, const std::vector<TAnswerRecord>& answers,
                                                   const TRecordedScale& scale);
