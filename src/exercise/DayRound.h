#pragma once

#include <string>

#include "DayTemperatures.h"
#include "Round.h"

// A day as a practice round: each hour's reading and point ask its temperature, then the
// hottest hour (13 for 13時), the change from 9時 to 14時 as the sheet asks it (degrees
// risen or fallen, never negative), and the weather's number.
TRound DayRound(const TDay& day);

// What a day's question asks, for the teacher: "9時の気温", "9時の点", "高い時こく",
// "変わり方", "天気"; "" outside the day's questions.
std::string DayQuestionName(int question);

// A value that a day's question past the graph asks or is answered with, as the sheet
// writes it: "13時", "6度", "晴れ".
std::string DayAnswerText(int question, int value);
