#include "DayRound.h"

#include <cstdlib>

TRound DayRound(const TDay& day) {
  std::vector<int> asked(day.Values.begin(), day.Values.end());
  asked.insert(asked.end(), day.Values.begin(), day.Values.end());
  asked.push_back(HottestHour(day));
  asked.push_back(std::abs(DayChange(day)));
  asked.push_back(static_cast<int>(day.Weather));
  return TRound(exDay, asked);
}
