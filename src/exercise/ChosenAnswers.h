#pragma once

#include "DayTemperatures.h"
#include "Exercise.h"
#include "Round.h"
#include "Scale.h"

// The values that a chosen answer may take, lowest and highest: a column anywhere on its
// scale (on a line of it), a point on the graph's side, an hour of the day, a weather.
struct TChosenRange {
  int Low = 0;
  int High = 0;
};
TChosenRange ChosenRange(TExercise exercise, int question, const TScale& scale, const TDayGraphRange& graph);

// Whether a response is one that the question's control can give: a written one as text
// alone, a chosen one as a value in its range (a column on a line of its scale), or none.
bool GivenByControl(TExercise exercise, int question, const TResponse& response, const TScale& scale,
                    const TDayGraphRange& graph);
