#include "RoundRecord.h"

#include <cstdlib>

#include "Scale.h"

std::optional<TMistake> ClassifyMistake(int value, int answer, const TRecordedScale& scale) {
  if (value == answer) return std::nullopt;
  // In long long, so that the sign of the smallest int or a far answer cannot overflow.
  const long long asked = value;
  const long long given = answer;
  const long long distance = std::llabs(given - asked);
  if (asked != 0 && given == -asked) return msSignMissed;
  if (scale.LineInterval > 0 && distance == scale.LineInterval) return msOneLineOff;
  if (scale.NumberInterval > 0) {
    if (distance == scale.NumberInterval) return msNumberBeside;
    const long long lower = FloorToMultiple(asked, scale.NumberInterval);
    const long long upper = lower + scale.NumberInterval;
    if (asked != lower && given == lower + upper - asked) return msWrongEnd;
    // The number nearest to the value; at the middle both are.
    const bool nearLower = asked - lower <= upper - asked, nearUpper = upper - asked <= asked - lower;
    if (asked != lower && ((nearLower && given == 2 * lower - asked) || (nearUpper && given == 2 * upper - asked)))
      return msWrongWay;
  }
  return msOther;
}

std::optional<int> AnsweredValue(TAnswerKind kind, const TAnswerRecord& answer) {
  if (kind == akWritten) {
    const TReading reading = ReadReading(answer.Response);
    if (reading.Kind != TReading::rkNumber || !reading.Whole) return std::nullopt;
    return reading.Value;
  }
  return answer.Chosen;
}

std::optional<TMistake> MistakeOf(TExercise exercise, int question, const TAnswerRecord& answer,
                                  const TRecordedScale& scale) {
  if (answer.Mark != mkWrong || !AsksTemperature(exercise, question)) return std::nullopt;
  const std::optional<int> value = AnsweredValue(AnswerKindOf(exercise, question), answer);
  if (!value) return std::nullopt;
  return ClassifyMistake(answer.Asked, *value, scale);
}
