/*
 * Derives the range of a chosen answer from the question's control, and checks a response against
 * it.
 */
#include "ChosenAnswers.h"

TChosenRange ChosenRange(TExercise exercise, int question, const TScale& scale, const TDayGraphRange& graph) {
  switch (AnswerControlOf(exercise, question)) {
    case acColumn:
      return {scale.Min, scale.Max};
    case acPoint:
      return {graph.Low, graph.High};
    case acChoice:
      // Clock hours, not indexes: six hours from 9 give 9 to 14.
      if (question == kDayHottestQuestion) return {kFirstHour, kFirstHour + kGaugeCount - 1};
      return {0, kWeatherCount - 1};
    case acBlank:
      break;
  }
  return {};
}

bool GivenByControl(TExercise exercise, int question, const TResponse& response, const TScale& scale,
                    const TDayGraphRange& graph) {
  const TAnswerControl control = AnswerControlOf(exercise, question);
  if (control == acBlank) return !response.Set;
  if (!response.Text.empty()) return false;
  // No answer at all is valid too; the dereference below relies on this return.
  if (!response.Set) return true;
  const TChosenRange range = ChosenRange(exercise, question, scale, graph);
  const int value = *response.Set;
  if (value < range.Low || value > range.High) return false;
  // A value on a line is its own nearest line: with lines every 2 degrees, 20 passes and 21 does
  // not.
  return control != acColumn || scale.NearestLine(static_cast<long double>(value)) == value;
}
