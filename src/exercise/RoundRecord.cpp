#include "RoundRecord.h"

std::optional<TMistake> ClassifyMistake(int, int, const TRecordedScale&) { return std::nullopt; }
std::optional<int> AnsweredValue(TExercise, const TAnswerRecord&) { return std::nullopt; }
std::optional<TMistake> MistakeOf(TExercise, const TAnswerRecord&, const TRecordedScale&) { return std::nullopt; }
