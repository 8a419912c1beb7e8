#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Roster.h"
#include "RoundRecord.h"

// Questions counted (marked right or wrong) and of them right.
struct TCount {
  int Questions = 0;
  int Right = 0;
  // Whole per cent, rounded half up; 0 when nothing was counted.
  int Percent() const;
  bool operator==(const TCount&) const = default;
};

using TMistakeCounts = std::array<int, kMistakeKinds>;

// The misreading that a pupil's rounds were drawn to ask last: since the first round that
// asked it (its time), and when it was found gone, if it was.
struct TMisreadingPractice {
  TMistake Kind = msOther;
  std::string Since;
  std::string GoneAt;  // empty while it is practised
  bool operator==(const TMisreadingPractice&) const = default;
};

// A pupil's practice at a glance.
struct TPupilSummary {
  std::string Pupil;
  // The pupil's place on the class list (the 出席番号), 1 onwards; 0 for one not on it.
  int Number = 0;
  // On the class list as having left the class (their records stay theirs).
  bool Left = false;
  int Rounds = 0;
  TCount Read;
  TCount Set;
  // A day's readings, graph points and questions apart (see TDayPart).
  TCount DayReadings;
  TCount DayPoints;
  TCount DayQuestions;
  TCount All;
  std::string LastTime;  // the newest record's time
  TMistakeCounts Mistakes{};
  std::optional<TMisreadingPractice> Practice;
};

// One summary per pupil, from records in any order: the class list's pupils first, in its
// order with their numbers, those without a round among them; then the others in name
// order ("" first).
std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<TRosterPupil>& classList);
// The same with a list of names, numbered in its order.
std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records,
                                            const std::vector<std::string>& classList = {});

// The class's mistakes, every pupil's added.
TMistakeCounts ClassMistakes(const std::vector<TPupilSummary>& pupils);
// How many pupils practise each misreading now, and how many were found rid of it last.
struct TPracticeCounts {
  TMistakeCounts Practising{};
  TMistakeCounts Gone{};
};
TPracticeCounts ClassPractice(const std::vector<TPupilSummary>& pupils);

// A mistake's caption for the teacher: 「1目もり ずれ」 and the others.
const char* MistakeCaption(TMistake mistake);
