#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Reading.h"

// What the pupil gave for a question: the blank's text when reading; when setting, the
// height of the column, none while the tube is untouched.
struct TResponse {
  std::string Text;
  std::optional<int> Set;
};

// Marks a response against the temperature asked.
TMark MarkResponse(TExercise exercise, const TResponse& response, int asked);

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
};

// What one press of marking counted: questions marked right or wrong, and of them right.
struct TMarking {
  int Counted = 0;
  int Right = 0;
  bool operator==(const TMarking&) const = default;
};

// Six questions and what became of them. A right or a wrong answer closes its question
// and counts one try; an empty blank, an untouched tube or text without a number keeps it
// open and counts nothing, so marking again without a change counts nothing. A wrong
// question counts again only after it has been opened for another try.
class TRound {
 public:
  TRound() = default;
  TRound(TExercise exercise, const TAskedValues& asked);

  TExercise Exercise() const { return FExercise; }
  // Question i, 1 to 6.
  const TQuestion& Question(int index) const;
  int Asked(int index) const { return Question(index).Asked; }

  // Marks the open questions; responses[i] answers question i + 1.
  TMarking Mark(const std::array<TResponse, kGaugeCount>& responses);
  // Opens every wrong question for another try; their numbers, 1 to 6.
  std::vector<int> ReopenWrong();

  bool AnyOpen() const { return Any(qsOpen); }
  bool AnyWrong() const { return Any(qsWrong); }
  bool AllRight() const;

 private:
  bool Any(TQuestionState state) const;

  TExercise FExercise = exRead;
  std::array<TQuestion, kGaugeCount> FQuestions{};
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
