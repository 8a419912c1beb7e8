#include "MarkingRecord.h"

#include <string>

std::vector<TAnswerRecord> MarkedAnswers(const TRound& round) {
  std::vector<TAnswerRecord> answers;
  for (int i = 1; i <= round.Count(); ++i) {
    const TQuestion& question = round.Question(i);
    const TResponse& response = question.Response;
    std::string given = response.Text;
    if (AnswerKindOf(round.Exercise(), i) == akChosen)
      given = response.Set ? std::to_string(*response.Set) : std::string();
    answers.push_back({question.Asked, given, question.MarkedLast ? question.Mark : mkNone});
  }
  return answers;
}
