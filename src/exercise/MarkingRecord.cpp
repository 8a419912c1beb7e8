#include "MarkingRecord.h"

#include <string>

std::vector<TAnswerRecord> MarkedAnswers(const TRound& before, const TRound& after) {
  std::vector<TAnswerRecord> answers;
  for (int i = 1; i <= after.Count(); ++i) {
    const TQuestion& question = after.Question(i);
    const TResponse& response = question.Response;
    std::string given = response.Text;
    if (AnswerKindOf(after.Exercise(), i) == akChosen)
      given = response.Set ? std::to_string(*response.Set) : std::string();
    const bool markedNow = before.Question(i).State == qsOpen;
    answers.push_back({question.Asked, given, markedNow ? question.Mark : mkNone});
  }
  return answers;
}
