#include "PracticeMarks.h"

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
