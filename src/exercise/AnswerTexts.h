#pragma once

#include <string>

#include "Exercise.h"
#include "RoundRecord.h"

// A recorded question as the teacher reads it: the results view, the pupil's slip and
// the CSV all write it so.

// The question's number, and for a day's question what it asks: "3", "7（9時の点）".
std::string QuestionText(TExercise exercise, int question);
// The value asked: a temperature as its number; a day's hour, change or weather as the
// sheet writes them ("13時", "6度", "晴れ").
std::string AskedText(TExercise exercise, int question, int asked);
// The pupil's answer: a reading as it was written, a chosen value as AskedText writes
// it, and a day's change as the degrees it reads as.
std::string AnswerText(TExercise exercise, int question, const TAnswerRecord& answer);
