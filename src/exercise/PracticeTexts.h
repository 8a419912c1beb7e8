#pragma once

#include <string>

#include <optional>

#include "Mistakes.h"
#include "Round.h"

// What a pupil reads about a round, in every view of a sitting: the practice window and
// the class's pages say it in the same words.

// The heading of the exercise; a day's second page, the graph, has one of its own.
std::string PracticeTitle(TExercise exercise, bool graphPage = false);
// Where the round stands: of its questions, how many are right now.
std::string ScoreLine(const TRound& round);
// The sitting's tally: every try counted.
std::string TallyLine(const TTally& tally);
// Question i's verdict in words, where a mark alone says nothing to a screen reader:
// right, wrong with `right` (the right answer as a correction gives it), or the hint of
// an open question.
std::string VerdictSaid(const TRound& round, int question, const std::string& right);
// Question i's mark: "○" right, "×" wrong, "" while it is open.
std::string VerdictMark(const TRound& round, int question);
// The line under or beside question i: a wrong answer's correction (`right`), or an open
// one's hint. A set column's right height and a point's marks stand in the picture
// instead, so a wrong one of them has no line.
std::string AnswerLine(const TRound& round, int question, const std::string& right);
// Told when the day was chosen but the settings cannot hold one, and reading is drawn.
extern const char* const kDayRefusedNotice;
// Said before a round drawn to ask a misreading again: a short reminder, nothing about
// the mistake; empty for an ordinary round.
std::string AimHint(std::optional<TMistake> aimedAt);
