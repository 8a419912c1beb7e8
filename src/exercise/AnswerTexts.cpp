/*
 * Words a question, its asked value and its answer, leaving the wording of a day's own questions
 * to DayRound.
 */
#include "AnswerTexts.h"

#include "DayRound.h"

std::string QuestionText(TExercise exercise, int question) {
  const std::string number = std::to_string(question);
  if (exercise != exDay) return number;
  return number + "（" + DayQuestionName(question) + "）";
}

std::string AskedText(TExercise exercise, int question, int asked) {
  return AsksTemperature(exercise, question) ? std::to_string(asked) : DayAnswerText(question, asked);
}

std::string AnswerText(TExercise exercise, int question, const TAnswerRecord& answer) {
  const TAnswerKind kind = AnswerKindOf(exercise, question);
  if (kind == akWritten && AsksTemperature(exercise, question)) return answer.Response;
  // An answer that yields no value is given back as the raw response, so the teacher still sees
  // what came.
  const std::optional<int> value = AnsweredValue(kind, answer);
  return value ? AskedText(exercise, question, *value) : answer.Response;
}
