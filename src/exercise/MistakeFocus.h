#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Mistakes.h"
#include "RoundRecord.h"

// What a pupil's next rounds practise: the misconception that showed, one at a time and
// the likeliest first, until the pupil has read it right in two rounds; then the ordinary
// rounds, which ask it again now and then to check that it stays gone.
class TMistakeFocus {
 public:
  // What one press of marking showed: the misconceptions told, and those that could have
  // shown in a reading marked right. Only a round's first press can make it clean, as a
  // later one marks what the first left wrong or open.
  struct TPress {
    std::array<int, kMistakeKinds> Told{};
    std::array<bool, kMistakeKinds> ReadRight{};
    bool FirstOfRound = true;
  };
  static TPress PressOf(TExercise exercise, const std::vector<TAnswerRecord>& answers, const TRecordedScale& scale,
                        bool firstOfRound);

  // All that the focus holds: a class keeps it so that a round is drawn again as it was
  // after a restart.
  struct TState {
    std::optional<TMistake> Practising;
    int CleanRounds = 0;
    std::array<int, kMistakeKinds> Pending{};
    std::optional<TMistake> Gone;
    int RoundsSinceGone = 0;
  };
  TMistakeFocus() = default;
  explicit TMistakeFocus(const TState& state)
      : FPractising(state.Practising),
        FCleanRounds(state.CleanRounds),
        FPending(state.Pending),
        FGone(state.Gone),
        FRoundsSinceGone(state.RoundsSinceGone) {}
  TState State() const { return {FPractising, FCleanRounds, FPending, FGone, FRoundsSinceGone}; }

  // Takes a press into account; the misconception that it found gone, if any.
  std::optional<TMistake> Observe(const TPress& press);
  // A round was drawn.
  void RoundDrawn() { ++FRoundsSinceGone; }
  // The settings cannot ask the misreading practised: it is no longer practised.
  void Forget() {
    FPractising.reset();
    FCleanRounds = 0;
  }

  // The misconception that the next round aims at.
  std::optional<TMistake> Practising() const { return FPractising; }
  // The misconception found gone last, when the next ordinary round is to check it.
  std::optional<TMistake> CheckDue() const;

 private:
  std::optional<TMistake> FPractising;
  int FCleanRounds = 0;
  // How often each other misconception showed since it last could and did not.
  std::array<int, kMistakeKinds> FPending{};
  std::optional<TMistake> FGone;
  int FRoundsSinceGone = 0;
};
