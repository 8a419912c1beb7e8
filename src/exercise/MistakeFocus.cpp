/*
 * Decides which misconception a pupil's coming rounds aim at. PressOf condenses one marking into
 * what it told and what it read right, and Observe folds that into the pending counts and the
 * misconception practised. CheckDue then depends on RoundDrawn having counted the rounds since the
 * last one went.
 */
#include "MistakeFocus.h"

namespace {

// Two clean rounds tell a misconception gone.
constexpr int kCleanRoundsToGo = 2;
// An ordinary round in so many asks the gone one again.
constexpr int kCheckEvery = 3;

}  // namespace

TMistakeFocus::TPress TMistakeFocus::PressOf(TExercise exercise, const std::vector<TAnswerRecord>& answers,
                                             const TRecordedScale& scale, bool firstOfRound) {
  TPress press;
  press.FirstOfRound = firstOfRound;
  const std::vector<std::optional<TMistake>> kinds = RoundMistakes(exercise, answers, scale);
  for (std::size_t at = 0; at < answers.size(); ++at) {
    if (kinds[at]) {
      if (IsMisconception(*kinds[at])) ++press.Told[*kinds[at]];
    } else if (answers[at].Mark == mkRight && AsksTemperature(exercise, static_cast<int>(at) + 1)) {
      // A right reading speaks only for the kinds that would have spoilt it: 20 on a scale
      // numbered in tens says nothing about counting lines.
      for (int kind = 0; kind < kMistakeKinds; ++kind)
        if (CanShow(static_cast<TMistake>(kind), answers[at].Asked, scale)) press.ReadRight[kind] = true;
    }
  }
  return press;
}

std::optional<TMistake> TMistakeFocus::Observe(const TPress& press) {
  std::optional<TMistake> gone;
  for (int kind = 0; kind < kMistakeKinds; ++kind) {
    if (FPractising && kind == *FPractising) continue;
    if (press.Told[kind] > 0)
      FPending[kind] += press.Told[kind];
    else if (press.ReadRight[kind] && press.FirstOfRound)
      FPending[kind] = 0;
  }
  if (FPractising) {
    if (press.Told[*FPractising] > 0) {
      // Showing again restarts the count, while a round that could not show it leaves the count as
      // it stands.
      FCleanRounds = 0;
    } else if (press.ReadRight[*FPractising] && press.FirstOfRound && ++FCleanRounds >= kCleanRoundsToGo) {
      gone = FGone = FPractising;
      FPractising.reset();
      FRoundsSinceGone = 0;
    }
  }
  // Also runs when the one practised has just gone, so the next pending one takes over in the same
  // press.
  if (!FPractising) {
    int likeliest = -1;
    for (int kind = 0; kind < kMistakeKinds; ++kind)
      if (FPending[kind] > 0 && (likeliest < 0 || FPending[kind] > FPending[likeliest])) likeliest = kind;
    if (likeliest >= 0) {
      FPractising = static_cast<TMistake>(likeliest);
      FPending[likeliest] = 0;
      FCleanRounds = 0;
    }
  }
  return gone;
}

std::optional<TMistake> TMistakeFocus::CheckDue() const {
  // With a check every 3 rounds, counts of 2, 5 and 8 are due.
  if (FPractising || !FGone || FRoundsSinceGone % kCheckEvery != kCheckEvery - 1) return std::nullopt;
  return FGone;
}
