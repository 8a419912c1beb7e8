#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Classroom.h"

// A pupil's seat in the class, for the class's own files: the class and what it keeps to be
// taken up again.
struct TClassroom::TSitting {
  // Drawn anew at each round (DrawRound).
  explicit TSitting(int seat) : Seat(seat), Session({}, {}) {}
  // The seeds of the round's draw are kept, so that the round is drawn again as it was
  // when the class is taken up again.
  std::uint64_t NextSeed(const std::function<std::uint64_t()>& seed) {
    std::uint64_t drawn = 0;
    if (!Redrawn.empty()) drawn = Redrawn.front(), Redrawn.erase(Redrawn.begin());
    else drawn = seed();
    DrawSeeds.push_back(drawn);
    return drawn;
  }
  TTally Tally() const {
    const TTally now = Session.Tally();
    return {Before.Rounds + now.Rounds, Before.Asked + now.Asked, Before.Right + now.Right};
  }
  const int Seat;
  TPracticeSession Session;
  // What the round open was drawn from, and the changes made to it since, in order: all
  // that it takes to make the round again.
  TExercise DrawnExercise = exRead;
  std::optional<TWeather> DrawnWeather;
  std::vector<std::uint64_t> DrawSeeds;
  std::vector<TChange> Changes;
  std::vector<std::uint64_t> Redrawn;
  // What the pupil's misreadings had the round open aim at when it was drawn.
  TMistakeFocus DrawnFocus;
  // The tally that the session does not hold: what was counted before the round open.
  TTally Before;
  // The sheet's settings that the round open was drawn with.
  TSheetSettings Settings;
  int Step = 0;
  int Round = 0;
  bool Marked = false;
  std::string Notice;
  // The device that holds the seat, and when it was last heard; no pass while none does.
  std::string Pass;
  std::string Device;
  std::chrono::steady_clock::time_point Seen;
};
