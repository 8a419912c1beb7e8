/*
 * Turns a day into a round's list of asked values, and words its questions and answers by their
 * place in that list.
 */
#include "DayRound.h"

#include <cstdlib>


TRound DayRound(const TDay& day) {
  // The order fixes the question numbers that DayQuestionName reads: 1 to 6 the readings, 7 to 12
  // the points, then hottest hour, change and weather.
  std::vector<int> asked(day.Values.begin(), day.Values.end());
  asked.insert(asked.end(), day.Values.begin(), day.Values.end());
  asked.push_back(HottestHour(day));
  asked.push_back(std::abs(DayChange(day)));
  asked.push_back(static_cast<int>(day.Weather));
  return TRound(exDay, asked);
}

std::string DayQuestionName(int question) {
  if (question >= 1 && question < kDayFirstPoint) return HourName(question - 1) + "の気温";
  if (question >= kDayFirstPoint && question < kDayHottestQuestion) return HourName(question - kDayFirstPoint) + "の点";
  if (question == kDayHottestQuestion) return "高い時こく";
  if (question == kDayChangeQuestion) return "変わり方";
  return question == kDayWeatherQuestion ? "天気" : "";
}

std::string DayAnswerText(int question, int value) {
  if (question == kDayWeatherQuestion)
    return value >= 0 && value < kWeatherCount ? WeatherName(static_cast<TWeather>(value)) : std::to_string(value);
  // The value is the clock hour, while HourName counts from the first one: 13 goes in as 4.
  return question == kDayHottestQuestion ? HourName(value - kFirstHour) : std::to_string(value) + "度";
}
