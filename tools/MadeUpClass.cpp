#include "MadeUpClass.h"

#include <array>
#include <random>

namespace {

const std::array<const char*, 30> kNames{
    "あおき はると", "いとう ゆい",   "うえだ そうた", "えんどう りこ", "おの ゆうと",   "かとう めい",
    "きむら れん",   "くどう さき",   "こばやし はる", "さとう ひなた", "しみず あおい", "すずき たくみ",
    "せき みお",     "たなか そら",   "ちば こはる",   "つじ ゆうま",   "てらだ ゆな",   "なかむら りく",
    "にしだ ここな", "のぐち いつき", "はやし さな",   "ひらの かいと", "ふじた えま",   "ほんだ しゅん",
    "まつもと りん", "みうら あさひ", "むらかみ ゆず", "もり こうき",   "やまだ はな",   "わたなべ けんと"};

// An answer as a child might give it: mostly right, otherwise one of the usual mistakes.
int Answer(int value, const TRecordedScale& scale, std::mt19937& random) {
  const int roll = static_cast<int>(random() % 20);
  const int lower = value - ((value % scale.NumberInterval) + scale.NumberInterval) % scale.NumberInterval;
  switch (roll) {
    case 0: return value + scale.LineInterval;
    case 1: return value - scale.LineInterval;
    case 2: return value != 0 ? -value : value + 2;
    case 3: return value + scale.NumberInterval;
    case 4: return value != lower ? 2 * lower + scale.NumberInterval - value : value + 3;
    default: return value;
  }
}

}  // namespace

std::vector<TRoundRecord> MadeUpClass(int pupils, int rounds) {
  std::mt19937 random(2026);
  std::vector<TRoundRecord> records;
  const TRecordedScale scale{-20, 50, 1, 10};
  for (int round = 0; round < rounds; ++round) {
    for (int p = 0; p < pupils; ++p) {
      TRoundRecord record;
      record.Pupil = kNames[static_cast<std::size_t>(p) % kNames.size()];
      if (p >= static_cast<int>(kNames.size())) record.Pupil += std::to_string(p / kNames.size() + 1);
      const int minutes = round * 3 + p % 3;
      record.Time = "2026-12-" + std::to_string(10 + round / 20) + "T" + std::to_string(10 + minutes / 60 % 10) +
                    ":" + (minutes % 60 < 10 ? "0" : "") + std::to_string(minutes % 60) + ":00+09:00";
      record.Machine = "pc" + std::to_string(p % 12 + 1);
      record.Exercise = round % 3 == 2 ? exDay : round % 2 ? exSet : exRead;
      record.Settings = "目盛の数字:10度ごと, 線:1度ごと, 目盛の最大値:50, 最小値:-20";
      record.Scale = scale;
      for (int q = 1; q <= QuestionCount(record.Exercise); ++q) {
        // A day asks temperatures of a school day, then an hour, a change and a weather.
        const bool temperature = AsksTemperature(record.Exercise, q);
        const int value = !temperature               ? static_cast<int>(random() % 3)
                          : record.Exercise == exDay ? static_cast<int>(random() % 21) + 5
                                                     : static_cast<int>(random() % 71) - 20;
        const int answer = temperature ? Answer(value, scale, random) : value + (random() % 10 == 0 ? 1 : 0);
        const TMark mark = answer == value ? mkRight : mkWrong;
        if (AnswerKindOf(record.Exercise, q) == akChosen) record.Answers.push_back({value, "", mark, answer});
        else record.Answers.push_back({value, std::to_string(answer), mark});
      }
      records.push_back(record);
    }
  }
  return records;
}
