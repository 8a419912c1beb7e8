/*
 * Puts a question's verdict on its mark label, both as a sign and in words.
 */
#include "PracticeMarks.h"

#include "PracticeTexts.h"

void ShowVerdict(TLabel& mark, const TRound& round, int question, const std::string& right) {
  const TQuestionState state = round.Question(question).State;
  // An open question leaves the font alone, since its caption is empty.
  if (state != qsOpen) mark.SetFont(TFont{kProportionalGothic, -40, false, state == qsRight ? clRed : clBlue});
  mark.SetCaption(VerdictMark(round, question));
  mark.SetAccessibleName(VerdictSaid(round, question, right));
}
