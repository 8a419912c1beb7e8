/*
 * Turns recorded answers into numbers and has the round's temperature readings classified
 * together, then puts each result back at its question.
 */
#include "RoundRecord.h"

std::optional<int> AnsweredValue(TAnswerKind kind, const TAnswerRecord& answer) {
  if (kind == akWritten) {
    const TReading reading = ReadReading(answer.Response);
    // A reading such as 20.5 is a number but gives no value here, since its whole part alone would
    // misstate it.
    if (reading.Kind != TReading::rkNumber || !reading.Whole) return std::nullopt;
    return reading.Value;
  }
  return answer.Chosen;
}

std::vector<std::optional<TMistake>> RoundMistakes(TExercise exercise, const std::vector<TAnswerRecord>& answers,
                                                   const TRecordedScale& scale) {
  std::vector<TReadValue> readings;
  // Skipped answers leave gaps, so each reading remembers its place: if questions 1 and 3 are
  // kept, the second kind goes to index 2.
  std::vector<std::size_t> questions;
  for (std::size_t at = 0; at < answers.size(); ++at) {
    const TAnswerRecord& answer = answers[at];
    const int question = static_cast<int>(at) + 1;
    if ((answer.Mark != mkWrong && answer.Mark != mkRight) || !AsksTemperature(exercise, question)) continue;
    const std::optional<int> value = AnsweredValue(AnswerKindOf(exercise, question), answer);
    if (!value) continue;
    // A mark is the judge: an answer marked right is a right reading whatever it wrote.
    readings.push_back({answer.Asked, answer.Mark == mkRight ? answer.Asked : *value});
    questions.push_back(at);
  }
  const std::vector<std::optional<TMistake>> kinds = ClassifyRound(readings, scale);
  std::vector<std::optional<TMistake>> mistakes(answers.size());
  for (std::size_t i = 0; i < questions.size(); ++i) mistakes[questions[i]] = kinds[i];
  return mistakes;
}
