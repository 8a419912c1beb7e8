#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Reading.h"

// What the pupil gave for a question: the blank's text when it is written; when it is
// chosen, the height of the column, the point's temperature, the hour or the weather's
// number, none while nothing was chosen.
struct TResponse {
  std::string Text;
  std::optional<int> Set;
  bool operator==(const TResponse&) const = default;
};

// Marks a response against the value asked.
TMark MarkResponse(TAnswerKind kind, const TResponse& response, int asked);

enum TQuestionState : unsigned char { qsOpen, qsRight, qsWrong };

struct TQuestion {
  int Asked = 0;
  TQuestionState State = qsOpen;
  // The last marking's verdict; an open question keeps the hint it earned.
  TMark Mark = mkNone;
  // Tries counted: one for each marking that found an answer right or wrong.
  int Tries = 0;
  // What was marked last.
  TResponse Response;
  // True when the last press of marking found the question open and marked it.
  bool MarkedLast = false;
};

// What one press of marking counted: questions marked right or wrong, and of them right.
struct TMarking {
  int Counted = 0;
  int Right = 0;
  bool operator==(const TMarking&) const = default;
};

// The questions of an exercise and what became of them. A right or a wrong answer closes its question
// and counts one try; an empty blank, an untouched tube or text without a number keeps it
// open and counts nothing, so marking again without a change counts nothing. A wrong
// question counts again only after it has been opened for another try.
class TRound {
 public:
  TRound() : TRound(exRead, TAskedValues{}) {}
  TRound(TExercise exercise, const TAskedValues& asked);
  // QuestionCount(exercise) values; missing ones ask 0, extra ones are left out.
  TRound(TExercise exercise, const std::vector<int>& asked);

  TExercise Exercise() const { return FExercise; }
  int Count() const { return static_cast<int>(FQuestions.size()); }
  // Question i, 1 to Count().
  const TQuestion& Question(int index) const;
  int Asked(int index) const { return Question(index).Asked; }

  // Marks the open questions; responses[i] answers question i + 1, and a question without
  // a response is unanswered.
  TMarking Mark(std::span<const TResponse> responses);
  // Opens every wrong question for another try; their numbers, 1 onwards.
  std::vector<int> ReopenWrong();

  // How many questions are right now.
  int RightCount() const;
  bool AnyOpen() const { return Any(qsOpen); }
  bool AnyWrong() const { return Any(qsWrong); }
  bool AllRight() const;

 private:
  bool Any(TQuestionState state) const;

  TExercise FExercise = exRead;
  std::vector<TQuestion> FQuestions;
};

// The rounds of a sitting: markings that counted something, questions counted, and of
// them right.
struct TTally {
  int Rounds = 0;
  int Asked = 0;
  int Right = 0;
  void Add(const TMarking& marking);
  bool operator==(const TTally&) const = default;
};
