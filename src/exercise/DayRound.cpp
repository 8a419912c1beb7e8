#include "DayRound.h"

#include <cstdlib>

#include "RoundRecord.h"

TRound DayRound(const TDay& day) {
  std::vector<int> asked(day.Values.begin(), day.Values.end());
  asked.insert(asked.end(), day.Values.begin(), day.Values.end());
  asked.push_back(HottestHour(day));
  asked.push_back(std::abs(DayChange(day)));
  asked.push_back(static_cast<int>(day.Weather));
  return TRound(exDay, asked);
}

std::string DayAnswerText(int question, int value) {
  if (question == kDayWeatherQuestion)
    return value >= 0 && value < kWeatherCount ? WeatherName(static_cast<TWeather>(value)) : std::to_string(value);
  return std::to_string(value) + (question == kDayHottestQuestion ? "時" : "度");
}

std::string ShownResponse(TExercise exercise, int question, const std::string& response) {
  if (AsksTemperature(exercise, question)) return response;
  const std::optional<int> value = AnsweredValue(AnswerKindOf(exercise, question), {0, response, mkWrong});
  return value ? DayAnswerText(question, *value) : response;
}
