/*
 * Marks the pupil's responses and moves each question between open, right and wrong. Mark touches
 * open questions only, and ReopenWrong must run before a wrong one can be marked again. The counts
 * that Mark returns are what TTally::Add sums over a sitting.
 */
#include "Round.h"

#include <algorithm>

TMark MarkResponse(TAnswerKind kind, const TResponse& response, int asked) {
  if (kind == akWritten) return MarkReading(response.Text, asked);
  // Nothing chosen is unanswered, not wrong, so the question stays open and no try is counted.
  if (!response.Set) return mkUnanswered;
  return *response.Set == asked ? mkRight : mkWrong;
}

TRound::TRound(TExercise exercise, const TAskedValues& asked)
    : TRound(exercise, std::vector<int>(asked.begin(), asked.end())) {}

TRound::TRound(TExercise exercise, const std::vector<int>& asked)
    : FExercise(exercise), FQuestions(static_cast<std::size_t>(QuestionCount(exercise))) {
  for (std::size_t i = 0; i < FQuestions.size() && i < asked.size(); ++i) FQuestions[i].Asked = asked[i];
}

const TQuestion& TRound::Question(int index) const {
  // Index 0 wraps to a huge unsigned number, so at() throws for it as for one past the end.
  return FQuestions.at(static_cast<std::size_t>(index - 1));
}

TMarking TRound::Mark(std::span<const TResponse> responses) {
  TMarking marking;
  for (std::size_t i = 0; i < FQuestions.size(); ++i) {
    TQuestion& question = FQuestions[i];
    // Taken before the state changes below. A closed question gets false here and keeps its
    // earlier mark and response.
    question.MarkedLast = question.State == qsOpen;
    if (!question.MarkedLast) continue;
    question.Response = i < responses.size() ? responses[i] : TResponse{};
    const TAnswerKind kind = AnswerKindOf(FExercise, static_cast<int>(i) + 1);
    question.Mark = MarkResponse(kind, question.Response, question.Asked);
    // A blank or unreadable answer stops here: its mark stays as the hint, while state, tries and
    // counts are untouched.
    if (question.Mark != mkRight && question.Mark != mkWrong) continue;
    question.State = question.Mark == mkRight ? qsRight : qsWrong;
    ++question.Tries;
    ++marking.Counted;
    if (question.Mark == mkRight) ++marking.Right;
  }
  return marking;
}

std::vector<int> TRound::ReopenWrong() {
  std::vector<int> reopened;
  for (std::size_t i = 0; i < FQuestions.size(); ++i) {
    TQuestion& question = FQuestions[i];
    if (question.State != qsWrong) continue;
    // Tries is left alone, so the next counted marking adds to the earlier ones.
    question.State = qsOpen;
    question.Mark = mkNone;
    question.Response = {};
    question.MarkedLast = false;
    reopened.push_back(static_cast<int>(i) + 1);
  }
  return reopened;
}

int TRound::RightCount() const {
  return static_cast<int>(std::count_if(FQuestions.begin(), FQuestions.end(),
                                        [](const TQuestion& question) { return question.State == qsRight; }));
}

bool TRound::AllRight() const {
  return std::all_of(FQuestions.begin(), FQuestions.end(),
                     [](const TQuestion& question) { return question.State == qsRight; });
}

bool TRound::Any(TQuestionState state) const {
  return std::any_of(FQuestions.begin(), FQuestions.end(),
                     [state](const TQuestion& question) { return question.State == state; });
}

void TTally::Add(const TMarking& marking) {
  // A press that counted nothing is no round; one with 4 counted and 3 right adds 1, 4 and 3.
  if (marking.Counted == 0) return;
  ++Rounds;
  Asked += marking.Counted;
  Right += marking.Right;
}
