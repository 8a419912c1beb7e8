#pragma once

#include <array>

// A sheet, a practice round and a key all ask six questions, one per gauge.
constexpr int kGaugeCount = 6;

// The exercises: read the gauge, show a temperature on it, or follow a day's
// temperatures in a table and a line graph.
enum TExercise : unsigned char { exRead, exSet, exDay };

// What the questions ask, gauge 1 first: the temperature a gauge shows when it is read,
// the one to show when it is set.
using TAskedValues = std::array<int, kGaugeCount>;

// A day asks, in this order: the six readings (questions 1 to 6, 9時 first), the graph's
// six points (7 to 12), the hottest hour, the change from 9時 to 14時, and the weather.
constexpr int kDayFirstPoint = kGaugeCount + 1;
constexpr int kDayHottestQuestion = 2 * kGaugeCount + 1;
constexpr int kDayChangeQuestion = kDayHottestQuestion + 1;
constexpr int kDayWeatherQuestion = kDayChangeQuestion + 1;
constexpr int kDayQuestionCount = kDayWeatherQuestion;

// The three parts of a day, told apart for the teacher, who reteaches reading a
// thermometer or drawing a graph: the readings, the graph's points, the questions on it.
enum TDayPart : unsigned char { dpReading, dpPoint, dpQuestion };
constexpr TDayPart DayPartOf(int question) {
  return question < kDayFirstPoint ? dpReading : question < kDayHottestQuestion ? dpPoint : dpQuestion;
}

// How a question is answered: written, and read as children write a temperature; or
// chosen: a height set, a point placed, an hour or a weather picked.
enum TAnswerKind : unsigned char { akWritten, akChosen };

constexpr int QuestionCount(TExercise exercise) { return exercise == exDay ? kDayQuestionCount : kGaugeCount; }

// The control that answers a question, the same in the practice window and on a pupil's
// page: a blank to write in, a thermometer's column to set, a point on the day's graph,
// or a choice of an hour or a weather. Question 1 onwards.
enum TAnswerControl : unsigned char { acBlank, acColumn, acPoint, acChoice };
constexpr TAnswerControl AnswerControlOf(TExercise exercise, int question) {
  if (exercise == exSet) return acColumn;
  if (exercise == exRead || question <= kGaugeCount || question == kDayChangeQuestion) return acBlank;
  return question < kDayHottestQuestion ? acPoint : acChoice;
}

// Question 1 onwards.
constexpr TAnswerKind AnswerKindOf(TExercise exercise, int question) {
  return AnswerControlOf(exercise, question) == acBlank ? akWritten : akChosen;
}

// True when the answer is a temperature off a scale, so that a wrong one tells a mistake
// in reading it.
constexpr bool AsksTemperature(TExercise exercise, int question) {
  return exercise != exDay || question < kDayHottestQuestion;
}

// The exercise's name as pupils and teachers see it.
constexpr const char* ExerciseName(TExercise exercise) {
  return exercise == exSet ? "あらわす" : exercise == exDay ? "いちにちの きおん" : "よみとる";
}
