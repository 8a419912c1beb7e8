#include "MadeUpClass.h"

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <random>
#include <string>

#include "PracticeSession.h"

namespace {

const std::array<const char*, 30> kNames{
    "あおき はると", "いとう ゆい",   "うえだ そうた", "えんどう りこ", "おの ゆうと",   "かとう めい",
    "きむら れん",   "くどう さき",   "こばやし はる", "さとう ひなた", "しみず あおい", "すずき たくみ",
    "せき みお",     "たなか そら",   "ちば こはる",   "つじ ゆうま",   "てらだ ゆな",   "なかむら りく",
    "にしだ ここな", "のぐち いつき", "はやし さな",   "ひらの かいと", "ふじた えま",   "ほんだ しゅん",
    "まつもと りん", "みうら あさひ", "むらかみ ゆず", "もり こうき",   "やまだ はな",   "わたなべ けんと"};

const TScale kScale{-20, 50, 2};
constexpr int kNumberInterval = 10;

TPracticeSettings ClassSettings() {
  return {TDrawRule{-20, 50, 1}, kScale, kNumberInterval,
          "目盛の数字:10度ごと, 線:2度ごと, 目盛の最大値:50, 最小値:-20"};
}

// The misreadings of the class, a pupil each in turn, every third pupil without one; and
// the round after which a pupil has left it behind, some never.
constexpr std::array<std::optional<TMistake>, 6> kMisreadings{
    msEachLineOne, msNearestNumber, std::nullopt, msBelowZeroWrongEnd, msSignMissed, std::nullopt};
std::optional<TMistake> MisreadingOf(int pupil) {
  return kMisreadings[static_cast<std::size_t>(pupil) % kMisreadings.size()];
}
int MisreadsUntil(int pupil) { return pupil % 4 == 3 ? INT_MAX : 4 + pupil % 4 * 3; }

// A temperature as a child might read or set it: by the pupil's misreading while it lasts,
// else mostly right, otherwise one of the usual slips.
int Temperature(int value, std::optional<TMistake> misreading, std::mt19937& random) {
  const TRecordedScale scale{kScale.Min, kScale.Max, kScale.LineInterval, kNumberInterval};
  if (misreading && random() % 8 != 0)
    if (const std::optional<int> misread = MisreadAs(*misreading, value, scale)) return *misread;
  const int roll = static_cast<int>(random() % 40);
  const int lower = value - ((value % kNumberInterval) + kNumberInterval) % kNumberInterval;
  switch (roll) {
    case 0: return value + kScale.LineInterval;
    case 1: return value - kScale.LineInterval;
    case 2: return value != 0 ? -value : value + 2 * kScale.LineInterval;
    case 3: return value + kNumberInterval;
    case 4: return value != lower ? 2 * lower + kNumberInterval - value : value + 3 * kScale.LineInterval;
    default: return value;
  }
}

// Written as children write a number: mostly the digits alone, now and then with 度.
std::string Written(int value, std::mt19937& random) {
  return std::to_string(value) + (random() % 4 == 0 ? "度" : "");
}

// One answer, given through the controls' own kinds: a blank's text, a column set within
// the scale, a point on the graph's side, an hour of the day, one of the weathers.
TResponse Respond(const TPracticeSession& session, std::optional<TMistake> misreading, int question,
                  std::mt19937& random) {
  const TExercise exercise = session.Exercise();
  const int asked = session.Round().Asked(question);
  if (exercise == exRead) return {Written(Temperature(asked, misreading, random), random), std::nullopt};
  if (exercise == exSet)
    return {"", std::clamp(Temperature(asked, misreading, random), kScale.Min, kScale.Max)};
  const bool slip = random() % 10 == 0;
  if (question <= kGaugeCount) return {Written(Temperature(asked, misreading, random), random), std::nullopt};
  if (question < kDayHottestQuestion) {
    const TDayGraphRange side = DayGraphRange(session.Day());
    return {"", std::clamp(asked + (slip ? 1 : 0), side.Low, side.High)};
  }
  if (question == kDayHottestQuestion) {
    const int lastHour = kFirstHour + kGaugeCount - 1;
    return {"", slip ? (asked == lastHour ? asked - 1 : asked + 1) : asked};
  }
  if (question == kDayChangeQuestion) return {Written(asked + (slip ? 1 : 0), random), std::nullopt};
  return {"", slip ? (asked + 1) % kWeatherCount : asked};
}

std::string MadeUpTime(int round, int pupil) {
  const int minutes = round * 3 + pupil % 3;
  return "2026-12-" + std::to_string(10 + round / 20) + "T" + std::to_string(10 + minutes / 60 % 10) + ":" +
         (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) + ":00+09:00";
}

}  // namespace

// Every round is practised through a pupil's own sitting, as the practice window does:
// drawn, answered, marked and recorded by the exercise layer's rules, so that the class
// keeps only what the program itself would have kept.
std::vector<TRoundRecord> MadeUpClass(int pupils, int rounds) {
  std::mt19937 random(2026);
  std::string now;
  std::vector<TPracticeSession> sittings;
  sittings.reserve(static_cast<std::size_t>(std::max(0, pupils)));
  for (int p = 0; p < pupils; ++p) {
    const TSessionEnvironment environment{[&random] { return static_cast<std::uint64_t>(random()); },
                                          [&now] { return now; }, "pc" + std::to_string(p % 12 + 1)};
    TPracticeSession& sitting = sittings.emplace_back(ClassSettings(), environment);
    std::string name = kNames[static_cast<std::size_t>(p) % kNames.size()];
    if (p >= static_cast<int>(kNames.size())) name += std::to_string(p / kNames.size() + 1);
    sitting.SetPupil(name);
  }
  std::vector<TRoundRecord> records;
  for (int round = 0; round < rounds; ++round) {
    const TExercise exercise = round % 3 == 2 ? exDay : round % 2 ? exSet : exRead;
    for (int p = 0; p < pupils; ++p) {
      TPracticeSession& sitting = sittings[static_cast<std::size_t>(p)];
      sitting.ChooseExercise(exercise);
      const std::optional<TMistake> misreading = round < MisreadsUntil(p) ? MisreadingOf(p) : std::nullopt;
      for (int q = 1; q <= sitting.Round().Count(); ++q)
        sitting.Respond(q, Respond(sitting, misreading, q, random));
      now = MadeUpTime(round, p);
      const TMarked marked = sitting.Mark();
      if (marked.Record) records.push_back(*marked.Record);
    }
  }
  return records;
}
