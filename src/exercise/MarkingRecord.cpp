/*
 * Turns a marked round into the answers kept on record, in question order.
 */
#include "MarkingRecord.h"


std::vector<TAnswerRecord> MarkedAnswers(const TRound& round) {
  std::vector<TAnswerRecord> answers;
  for (int i = 1; i <= round.Count(); ++i) {
    const TQuestion& question = round.Question(i);
    const bool chosen = AnswerKindOf(round.Exercise(), i) == akChosen;
    // A chosen answer leaves Text empty and a written one leaves Set empty, so at most one is
    // filled.
    answers.push_back({question.Asked, chosen ? std::string() : question.Response.Text,
                       question.MarkedLast ? question.Mark : mkNone,
                       chosen ? question.Response.Set : std::nullopt});
  }
  return answers;
}
