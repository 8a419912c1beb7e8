#include "ResultsCsv.h"

std::string ResultsCsv(const std::vector<TRoundRecord>&) { return {}; }
