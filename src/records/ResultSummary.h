#pragma once

#include <array>
#include <string>
#include <vector>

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

// A pupil's practice at a glance.
struct TPupilSummary {
  std::string Pupil;
  int Rounds = 0;
  TCount Read;
  TCount Set;
  TCount Day;
  TCount All;
  std::string LastTime;  // the newest record's time
  TMistakeCounts Mistakes{};
};

// One summary per pupil (name order, "" first), from records in any order.
std::vector<TPupilSummary> SummarizeByPupil(const std::vector<TRoundRecord>& records);

// The class's mistakes, every pupil's added.
TMistakeCounts ClassMistakes(const std::vector<TPupilSummary>& pupils);

// A mistake's caption for the teacher: 「1目もり ずれ」 and the others.
const char* MistakeCaption(TMistake mistake);
