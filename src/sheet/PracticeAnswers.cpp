/*
 * Words a practice answer or target: a day's hottest-hour and weather questions ask for no
 * temperature, so DayAnswerText answers them instead of the unit's texts.
 */
#include "PracticeAnswers.h"

#include "DayRound.h"

std::string RightAnswerText(const TSheetSettings& settings, TExercise exercise, int question, int asked) {
  if (exercise == exDay && (question == kDayHottestQuestion || question == kDayWeatherQuestion))
    return "こたえ " + DayAnswerText(question, asked);
  return settings.UnitText(utCorrection, asked);
}

std::string SetTargetSaid(const TSheetSettings& settings, int asked) {
  return settings.UnitText(utReading, asked) + "に しましょう";
}
