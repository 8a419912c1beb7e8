/*
 * Words the nudge for a question left open by marking, chosen from its mark and the kind of answer
 * asked.
 */
#include "Hint.h"

std::string HintFor(const TRound& round, int question) {
  const TQuestion& asked = round.Question(question);
  if (asked.State != qsOpen) return {};
  if (asked.Mark == mkNotANumber) return "すうじで かきましょう";
  if (asked.Mark != mkUnanswered) return {};
  if (AnswerKindOf(round.Exercise(), question) == akWritten) return "こたえを かきましょう";
  if (round.Exercise() == exSet) return "ぼうを うごかしましょう";
  return question < kDayHottestQuestion ? "グラフに てんを おきましょう" : "えらびましょう";
}

std::string DayGraphHint(const TRound& round) {
  std::string shown;
  // Later hours overwrite earlier ones: with points 8 and 11 both unanswered, the hint kept is
  // that of 11.
  for (int question = kDayFirstPoint; question < kDayFirstPoint + kGaugeCount; ++question)
    if (std::string hint = HintFor(round, question); !hint.empty()) shown = hint;
  return shown;
}
