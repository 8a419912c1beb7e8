// Simulated pupils practising through the sitting that the practice window and the class's
// pages use, each reading the scale by one misconception (or by none), on sheets that
// differ in their lines and steps. Prints how often each misconception is told as its own
// kind, and how many questions of a round can show it after it showed; not a test.
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PracticeSession.h"
#include "RoundRecord.h"

namespace {

constexpr int kSittings = 200;
constexpr int kRounds = 8;

struct TSheet {
  const char* Name;
  TPracticeSettings Settings;
};

// The sheet's start, then the same with other steps and lines.
const TSheet kSheets[] = {
    {"lines 1, steps of 5", {{-20, 50, 5}, {-20, 50, 1}, 10, ""}},
    {"lines 1, steps of 1", {{-20, 50, 1}, {-20, 50, 1}, 10, ""}},
    {"lines 2, steps of 5", {{-20, 50, 5}, {-20, 50, 2}, 10, ""}},
    {"lines 5, steps of 5", {{-20, 50, 5}, {-20, 50, 5}, 10, ""}},
};

struct TPupilKind {
  const char* Name;
  std::optional<TMistake> Misconception;
};

const TPupilKind kPupils[] = {
    {"each line as one degree", msEachLineOne}, {"the nearest number", msNearestNumber},
    {"below zero from the wrong end", msBelowZeroWrongEnd}, {"the sign left out", msSignMissed},
    {"a line too far", msOneLineOff},
};

TRecordedScale RecordedScale(const TPracticeSettings& settings) {
  return {settings.Scale.Min, settings.Scale.Max, settings.Scale.LineInterval, settings.NumberInterval};
}

// What the pupil writes for a value: the misreading while the misconception lasts.
int Reading(std::optional<TMistake> misconception, int value, const TRecordedScale& scale) {
  if (!misconception) return value;
  return MisreadAs(*misconception, value, scale).value_or(value);
}

struct TFigures {
  int Caused = 0;
  int ToldRight = 0;
  int Showed = 0;           // sittings where it showed before the last round
  int CanShowAfter = 0;     // questions of the round after it first showed that can show it
};

TFigures Practise(const TSheet& sheet, const TPupilKind& pupil, int sheetNumber) {
  TFigures figures;
  const TRecordedScale scale = RecordedScale(sheet.Settings);
  for (int sitting = 0; sitting < kSittings; ++sitting) {
    std::uint64_t seed = 1000003ULL * static_cast<std::uint64_t>(sheetNumber * kSittings + sitting);
    TPracticeSession session(sheet.Settings, {[&seed] { return seed++; }, [] { return std::string("t"); }, ""});
    session.ChooseExercise(exRead);
    std::optional<int> showedIn;
    for (int round = 1; round <= kRounds; ++round) {
      if (showedIn && round == *showedIn + 1)
        for (int q = 1; q <= kGaugeCount; ++q)
          if (CanShow(*pupil.Misconception, session.Round().Asked(q), scale)) ++figures.CanShowAfter;
      for (int q = 1; q <= kGaugeCount; ++q)
        session.Respond(q, {std::to_string(Reading(pupil.Misconception, session.Round().Asked(q), scale)), std::nullopt});
      const TMarked marked = session.Mark();
      const std::vector<TAnswerRecord>& answers = marked.Record->Answers;
      const auto kinds = RoundMistakes(exRead, answers, scale);
      bool showed = false;
      for (std::size_t at = 0; at < answers.size(); ++at) {
        if (!kinds[at]) continue;
        showed = true;
        ++figures.Caused;
        if (kinds[at] == pupil.Misconception) ++figures.ToldRight;
      }
      if (showed && !showedIn && round < kRounds) {
        showedIn = round;
        ++figures.Showed;
      }
      session.NextRound();
    }
  }
  return figures;
}

}  // namespace

int main() {
  std::printf("%d sittings of %d rounds each, per pupil and sheet\n\n", kSittings, kRounds);
  std::printf("%-30s %-20s %9s %9s %12s\n", "a pupil who reads", "sheet", "wrong", "told %", "can show");
  for (const TPupilKind& pupil : kPupils) {
    int sheetNumber = 0;
    for (const TSheet& sheet : kSheets) {
      const TFigures figures = Practise(sheet, pupil, sheetNumber++);
      if (figures.Caused == 0) {
        std::printf("%-30s %-20s %9s\n", pupil.Name, sheet.Name, "cannot show");
        continue;
      }
      std::printf("%-30s %-20s %9d %8.1f%% %12.2f\n", pupil.Name, sheet.Name, figures.Caused,
                  100.0 * figures.ToldRight / figures.Caused,
                  figures.Showed ? double(figures.CanShowAfter) / figures.Showed : 0.0);
    }
  }
  return 0;
}
