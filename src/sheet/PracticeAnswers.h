#pragma once

#include <string>

#include "SheetSettings.h"

// The right answer to question i of an exercise, as a wrong one's correction gives it:
// "こたえ 25度", "こたえ 13時", "こたえ 晴れ".
std::string RightAnswerText(const TSheetSettings& settings, TExercise exercise, int question, int asked);
// The temperature that a set question asks for, as a screen reader says it: "25度に しましょう".
std::string SetTargetSaid(const TSheetSettings& settings, int asked);
