#include "PracticeMarks.h"

std::string HintFor(const TRound& round, int question) {
  const TQuestion& asked = round.Question(question);
  if (asked.State != qsOpen) return {};
  if (asked.Mark == mkNotANumber) return "すうじで かきましょう";
  if (asked.Mark != mkUnanswered) return {};
  if (AnswerKindOf(round.Exercise(), question) == akWritten) return "こたえを かきましょう";
  if (round.Exercise() == exSet) return "ぼうを うごかしましょう";
  return question < kDayHottestQuestion ? "グラフに てんを おきましょう" : "えらびましょう";
}

void ShowVerdict(TLabel& mark, const TRound& round, int question, const std::string& right) {
  const TQuestionState state = round.Question(question).State;
  if (state == qsOpen) {
    mark.SetCaption("");
  } else {
    mark.SetFont(TFont{kProportionalGothic, -40, false, state == qsRight ? clRed : clBlue});
    mark.SetCaption(state == qsRight ? "○" : "×");
  }
  std::string spoken = HintFor(round, question);
  if (state == qsRight) spoken = "せいかい";
  if (state == qsWrong) spoken = "ちがいます。" + right;
  mark.SetAccessibleName(spoken);
}
