#pragma once

#include <string>
#include <vector>

#include "ResultSummary.h"
#include "RoundRecord.h"
#include "Table.h"

// What the results view and its pages show, as rows of text: one source for both.

// How a pupil without a name is shown.
std::string PupilCaption(const std::string& pupil);

// The class table: a row per pupil, its number on the class list first.
const std::vector<std::string>& PupilHeadings();
std::vector<TTableCell> PupilRow(const TPupilSummary& pupil);

// The misreading that a pupil practises, and since when, or when it was found gone
// (「なおった」); empty for none.
std::string PracticeText(const std::optional<TMisreadingPractice>& practice);

// A pupil's wrong answers, newest first.
const std::vector<std::string>& WrongAnswerHeadings();
std::vector<std::vector<TTableCell>> WrongAnswerRows(const std::vector<TRoundRecord>& records,
                                                     const std::string& pupil);

// What went wrong: a row per kind, with the pupil's count and the class's.
const std::vector<std::string>& MistakeHeadings();
std::vector<std::vector<TTableCell>> MistakeRows(const TMistakeCounts& pupil, const TMistakeCounts& wholeClass);

// "2026-12-15T09:40:02+09:00" as a teacher reads it: "2026/12/15 9:40".
std::string ShownTime(const std::string& stamp);
// Its date alone, as short as a column holds it: "12/5".
std::string ShownDate(const std::string& stamp);
