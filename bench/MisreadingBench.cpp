// Simulated pupils practising through the sitting that the practice window and the class's
// pages use, each reading the scale by one misconception (or by none), on sheets that
// differ in their lines and steps. Prints how often each misconception is told as its own
// kind, how soon practice aims at it, how many of the next round's questions can show it,
// how soon a pupil who stops making it is back to the ordinary draw, and whether a pupil
// without one sees the ordinary draw; not a test.
#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "PracticeSession.h"
#include "Questions.h"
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
  int Sittings = 0;
  int FoundWithinTwo = 0;
  int FoundWithinTwoChances = 0;  // within two rounds that could show it
  int Found = 0;
  int CanShowAfterFound = 0;  // questions of the first round after it was found that can show it
  int FourOrMore = 0;         // such rounds with four or more
  int Stopped = 0;            // of the pupils who stop once practice aims at it
  int BackWithinThree = 0;
  int MostRoundsBack = 0;
  int Rounds = 0;             // of pupils without a misconception
  int OrdinaryRounds = 0;
};

// A sitting of one pupil: `stops` pupils read right from the first round aimed at their
// misconception on.
void Sit(const TSheet& sheet, std::optional<TMistake> misconception, bool stops, std::uint64_t firstSeed,
         TFigures& figures) {
  const TRecordedScale scale = RecordedScale(sheet.Settings);
  std::uint64_t seed = firstSeed, drawnWith = 0;
  TPracticeSession session(sheet.Settings, {[&] { return drawnWith = seed++; }, [] { return std::string("t"); }, ""});
  session.ChooseExercise(exRead);
  std::optional<int> foundIn;
  int chances = 0;
  int stoppedIn = 0;  // the round it stopped in; 0 while it lasts or was left behind
  bool lasts = true;
  ++figures.Sittings;
  for (int round = 1; round <= kRounds; ++round) {
    if (!misconception) {
      ++figures.Rounds;
      const TAskedValues ordinary = DrawQuestions(drawnWith, sheet.Settings.Rule, sheet.Settings.Scale);
      bool same = true;
      for (int q = 1; q <= kGaugeCount; ++q) same = same && session.Round().Asked(q) == ordinary[q - 1];
      if (same) ++figures.OrdinaryRounds;
    }
    if (foundIn && round == *foundIn + 1) {
      int canShow = 0;
      for (int q = 1; q <= kGaugeCount; ++q) canShow += CanShow(*misconception, session.Round().Asked(q), scale);
      figures.CanShowAfterFound += canShow;
      if (canShow >= 4) ++figures.FourOrMore;
    }
    if (stops && lasts && session.AimedAt()) {
      lasts = false;
      stoppedIn = round;
    }
    if (misconception && !foundIn)
      for (int q = 1; q <= kGaugeCount; ++q)
        if (CanShow(*misconception, session.Round().Asked(q), scale)) {
          ++chances;
          break;
        }
    for (int q = 1; q <= kGaugeCount; ++q) {
      const int value = session.Round().Asked(q);
      session.Respond(q, {std::to_string(lasts ? Reading(misconception, value, scale) : value), std::nullopt});
    }
    const TMarked marked = session.Mark();
    const auto kinds = RoundMistakes(exRead, marked.Record->Answers, scale);
    for (const std::optional<TMistake>& kind : kinds) {
      if (!kind) continue;
      ++figures.Caused;
      if (kind == misconception) ++figures.ToldRight;
    }
    if (misconception && !foundIn && session.Practising() == misconception) {
      foundIn = round;
      ++figures.Found;
      if (round <= 2) ++figures.FoundWithinTwo;
      if (chances <= 2) ++figures.FoundWithinTwoChances;
    }
    if (stoppedIn > 0 && !session.Practising()) {
      // Rounds read right since it stopped, the one about to be drawn ordinary again.
      const int back = round - stoppedIn + 2;
      ++figures.Stopped;
      if (back <= 3) ++figures.BackWithinThree;
      figures.MostRoundsBack = std::max(figures.MostRoundsBack, back);
      stoppedIn = 0;
    }
    session.NextRound();
  }
}

TFigures Practise(const TSheet& sheet, std::optional<TMistake> misconception, bool stops, int sheetNumber) {
  TFigures figures;
  for (int sitting = 0; sitting < kSittings; ++sitting)
    Sit(sheet, misconception, stops, 1000003ULL * static_cast<std::uint64_t>(sheetNumber * kSittings + sitting) + 17,
        figures);
  return figures;
}

double Percent(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

int main() {
  std::printf("%d sittings of %d rounds each, per pupil and sheet\n\n", kSittings, kRounds);
  std::printf("%-30s %-20s %7s %7s %8s %8s %8s %6s %9s %6s\n", "a pupil who reads by", "sheet", "wrong", "told",
              "found<=2", "chances", "aimed", ">=4", "stops:<=3", "most");
  for (const TPupilKind& pupil : kPupils) {
    int sheetNumber = 0;
    for (const TSheet& sheet : kSheets) {
      const TFigures figures = Practise(sheet, pupil.Misconception, false, sheetNumber);
      const TFigures stopping = Practise(sheet, pupil.Misconception, true, sheetNumber++);
      if (figures.Caused == 0) {
        std::printf("%-30s %-20s %7s\n", pupil.Name, sheet.Name, "cannot show");
        continue;
      }
      std::printf("%-30s %-20s %7d %6.1f%% %7.1f%% %7.1f%% %8.2f %5.1f%% %8.1f%% %6d\n", pupil.Name, sheet.Name,
                  figures.Caused, Percent(figures.ToldRight, figures.Caused),
                  Percent(figures.FoundWithinTwo, figures.Sittings), Percent(figures.FoundWithinTwoChances, figures.Sittings),
                  figures.Found ? double(figures.CanShowAfterFound) / figures.Found : 0.0,
                  Percent(figures.FourOrMore, figures.Found), Percent(stopping.BackWithinThree, stopping.Stopped),
                  stopping.MostRoundsBack);
    }
  }
  std::printf("\n%-30s %-20s %16s\n", "a pupil without one", "sheet", "ordinary rounds");
  int sheetNumber = 0;
  for (const TSheet& sheet : kSheets) {
    const TFigures figures = Practise(sheet, std::nullopt, false, sheetNumber++);
    std::printf("%-30s %-20s %8d / %5d\n", "", sheet.Name, figures.OrdinaryRounds, figures.Rounds);
  }
  std::printf("\nwrong: the wrong readings that it caused; told: of them told as its own kind; found<=2: sittings\n"
              "where practice aimed at it after the first or second round (chances: within the first two rounds\n"
              "that asked a question where it can show); aimed: questions of the first round\n"
              "aimed at it that can show it, of 6 (>=4: such rounds with four or more); stops:<=3: pupils who\n"
              "read right once practice aims at it, back to the ordinary draw within 3 rounds (most: rounds)\n");
  return 0;
}
