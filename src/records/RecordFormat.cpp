#include "RecordFormat.h"

std::string WriteRecord(const TRoundRecord&) { return {}; }
std::optional<TRoundRecord> ReadRecord(const std::string&) { return std::nullopt; }
