#include "Round.h"

#include <algorithm>

TMark MarkResponse(TExercise exercise, const TResponse& response, int asked) {
  if (exercise == exRead) return MarkReading(response.Text, asked);
  if (!response.Set) return mkUnanswered;
  return *response.Set == asked ? mkRight : mkWrong;
}

TRound::TRound(TExercise exercise, const TAskedValues& asked) : FExercise(exercise) {
  for (int i = 0; i < kGaugeCount; ++i) FQuestions[i].Asked = asked[i];
}

const TQuestion& TRound::Question(int index) const {
  return FQuestions.at(static_cast<std::size_t>(index - 1));
}

TMarking TRound::Mark(const std::array<TResponse, kGaugeCount>& responses) {
  TMarking marking;
  for (int i = 0; i < kGaugeCount; ++i) {
    TQuestion& question = FQuestions[i];
    if (question.State != qsOpen) continue;
    question.Response = responses[i];
    question.Mark = MarkResponse(FExercise, responses[i], question.Asked);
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
  for (int i = 0; i < kGaugeCount; ++i) {
    TQuestion& question = FQuestions[i];
    if (question.State != qsWrong) continue;
    question.State = qsOpen;
    question.Mark = mkNone;
    question.Response = {};
    reopened.push_back(i + 1);
  }
  return reopened;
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
  if (marking.Counted == 0) return;
  ++Rounds;
  Asked += marking.Counted;
  Right += marking.Right;
}
