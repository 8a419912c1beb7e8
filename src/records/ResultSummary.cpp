#include "ResultSummary.h"

int TCount::Percent() const { return 0; }
std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>&) { return {}; }
TMistakeCounts ClassMistakes(const std::vector<TPupilSummary>&) { return {}; }
const char* MistakeCaption(TMistake) { return ""; }
