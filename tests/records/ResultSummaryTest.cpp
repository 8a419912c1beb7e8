/*
 * Checks how stored rounds are summed up into one summary per pupil, and from there into counts
 * for the whole class. Sample rounds built by hand go through SummarizeByPupil, and the list it
 * returns is compared field by field; the same list then feeds ClassMistakes and ClassPractice.
 * Pupils come back sorted by name, or in the order of a class list when one is given, so the
 * expectations pick them by their place.
 */
#include <gtest/gtest.h>

#include <climits>

#include "RecordSamples.h"
#include "ResultSummary.h"

namespace {

// Count holds the questions first and the right answers second, so {3, 1} is one right of three.
struct PercentCase {
  TCount Count;
  int Percent;
};

TEST(ResultSummary, RoundsPercentsHalfUp) {
  // 1 of 8 is 12.5 and goes up to 13, 1 of 200 is 0.5 and goes up to 1, 1 of 400 is 0.25 and goes
  // down to 0. No questions must give 0 and not a division by zero. The INT_MAX rows need
  // arithmetic wider than int, which a hundredfold product would overflow.
  const PercentCase cases[] = {
      {{0, 0}, 0},
      {{3, 0}, 0},
      {{3, 1}, 33},
      {{3, 2}, 67},
      {{8, 1}, 13},
      {{200, 1}, 1},
      {{400, 1}, 0},
      {{6, 6}, 100},
      {{INT_MAX, INT_MAX}, 100},
      {{INT_MAX, INT_MAX / 2}, 50},
  };
  for (const PercentCase& c : cases)
    EXPECT_EQ(c.Count.Percent(), c.Percent) << c.Count.Right << " of " << c.Count.Questions;
}

// はると reads once and sets once, あおい reads once, and a round without a name.
std::vector<TRoundRecord> ClassRecords() {
  TRoundRecord set = SampleRecord("はると", "2026-12-16T08:00:00+09:00");
  set.Exercise = exSet;
  // On this scale 14 lies one line off 12 and 22 is the number beside it; 7 for 30 fits no kind,
  // and 8 for -8 has lost its sign.
  set.Scale = {-20, 40, 2, 10};
  set.Answers = {{12, "", mkWrong, 14}, {12, "", mkWrong, 22},   {30, "", mkWrong, 7},
                 {20, "", mkRight, 20}, {5, "", mkUnanswered}, {-8, "", mkWrong, 8}};
  TRoundRecord aoi = SampleRecord("あおい", "2026-12-15T10:00:00+09:00");
  aoi.Answers = {{10, "10", mkRight}, {20, "20", mkRight}, {12, "12.5", mkWrong}, {-3, "-7", mkWrong}};
  TRoundRecord nameless = SampleRecord("", "2026-12-14T10:00:00+09:00");
  nameless.Answers = {{10, "10", mkRight}};
  // Newest first, as no store gives them, so that the order must not matter.
  return {set, aoi, SampleRecord("はると", "2026-12-15T09:00:00+09:00"), nameless};
}

TMistakeCounts Counts(std::initializer_list<std::pair<TMistake, int>> kinds) {
  // The braces set every count to zero, so a comparison also shows that no kind left out of the
  // list was counted.
  TMistakeCounts counts{};
  for (const auto& [kind, count] : kinds) counts[kind] = count;
  return counts;
}

TEST(ResultSummary, SumsUpEachPupilsRounds) {
  const std::vector<TPupilSummary> pupils = SummarizeByPupil(ClassRecords());
  ASSERT_EQ(pupils.size(), 3u);

  // Without a class list the pupils are sorted by name, and the empty name sorts first.
  EXPECT_EQ(pupils[0].Pupil, "");
  EXPECT_EQ(pupils[0].Rounds, 1);
  EXPECT_EQ(pupils[0].All, (TCount{1, 1}));

  const TPupilSummary& aoi = pupils[1];
  EXPECT_EQ(aoi.Pupil, "あおい");
  EXPECT_EQ(aoi.Rounds, 1);
  EXPECT_EQ(aoi.Read, (TCount{4, 2}));
  EXPECT_EQ(aoi.Set, (TCount{0, 0}));
  EXPECT_EQ(aoi.All.Percent(), 50);
  EXPECT_EQ(aoi.LastTime, "2026-12-15T10:00:00+09:00");
  // -7 for -3 is 3 counted from -10 instead of from 0.
  EXPECT_EQ(aoi.Mistakes, Counts({{msBelowZeroWrongEnd, 1}}));  // 12.5 is wrong but no number

  const TPupilSummary& haruto = pupils[2];
  EXPECT_EQ(haruto.Pupil, "はると");
  EXPECT_EQ(haruto.Rounds, 2);
  EXPECT_EQ(haruto.Read, (TCount{3, 1}));  // neither unanswered, not a number nor unmarked counts
  EXPECT_EQ(haruto.Set, (TCount{5, 1}));
  EXPECT_EQ(haruto.All, (TCount{8, 2}));
  EXPECT_EQ(haruto.All.Percent(), 25);
  // The later of the two rounds stands first in the input, so taking the last record seen would
  // give the 15th here.
  EXPECT_EQ(haruto.LastTime, "2026-12-16T08:00:00+09:00");
  // Both rounds feed these counts: the two missed signs are -8 set as 8 and the sample's -13 read
  // as 13.
  const TMistakeCounts harutos =
      Counts({{msSignMissed, 2}, {msOneLineOff, 1}, {msNumberBeside, 1}, {msWrongEnd, 1}, {msOther, 1}});
  EXPECT_EQ(haruto.Mistakes, harutos);

  TMistakeCounts all = harutos;
  // あおい's one mistake is what the class total adds to はると's; the nameless pupil made none.
  ++all[msBelowZeroWrongEnd];
  EXPECT_EQ(ClassMistakes(pupils), all);
}

// The class list's order is the class's own (出席番号), which no sort of the names gives:
// 伊藤 comes before 上田 there, though 上 comes first in Unicode.
TEST(ResultSummary, TheClassListsPupilsComeFirstInItsOrderPractisedOrNot) {
  const std::vector<TPupilSummary> pupils =
      SummarizeByPupil({SampleRecord("上田 たけし", "2026-12-15T09:00:00+09:00"),
                        SampleRecord("ゲスト", "2026-12-15T09:00:00+09:00"), SampleRecord("", "2026-12-15T09:00:00+09:00")},
                       {"伊藤 さくら", "上田 たけし", "青木 はると"});
  std::vector<std::pair<std::string, int>> shown;
  // Number is the place in the class list, counted from 1; 0 marks those not on it, who follow
  // sorted by name.
  for (const TPupilSummary& pupil : pupils) shown.emplace_back(pupil.Pupil, pupil.Number);
  EXPECT_EQ(shown, (std::vector<std::pair<std::string, int>>{
                       {"伊藤 さくら", 1}, {"上田 たけし", 2}, {"青木 はると", 3}, {"", 0}, {"ゲスト", 0}}));
  EXPECT_EQ(pupils[0].Rounds, 0);
  EXPECT_EQ(pupils[0].All, TCount{});
  EXPECT_EQ(pupils[0].LastTime, "");
  EXPECT_EQ(pupils[1].Rounds, 1) << "a listed pupil's rounds are counted once, under the list's place";
  EXPECT_EQ(pupils[1].All, SummarizeByPupil({SampleRecord("上田 たけし", "2026-12-15T09:00:00+09:00")})[0].All);
}

// A day's readings, graph points and questions are counted apart: a pupil who reads well
// and graphs badly needs the graph taught again, not the thermometer.
TEST(ResultSummary, ADaysReadingsPointsAndQuestionsAreCountedApart) {
  TRoundRecord day = SampleRecord("はると", "2026-12-16T10:00:00+09:00");
  day.Exercise = exDay;
  day.Answers.clear();
  for (int q = 1; q <= kDayQuestionCount; ++q) day.Answers.push_back({20, "20", mkRight});
  // Questions count from 1 and the answers' places from 0, hence the subtraction.
  const auto wrong = [&day](int q) { day.Answers[static_cast<std::size_t>(q - 1)] = {20, "", mkWrong, 22}; };
  wrong(2);                    // a reading
  wrong(kDayFirstPoint);       // 9時's point
  wrong(kDayFirstPoint + 5);   // 14時's point
  wrong(kDayWeatherQuestion);  // a question
  // An unanswered question drops out of the count: of the three last questions two remain, and of
  // the day's fifteen 14.
  day.Answers[kDayHottestQuestion - 1].Mark = mkUnanswered;
  const TPupilSummary pupil = SummarizeByPupil({day})[0];
  EXPECT_EQ(pupil.DayReadings, (TCount{6, 5}));
  EXPECT_EQ(pupil.DayPoints, (TCount{6, 4}));
  EXPECT_EQ(pupil.DayQuestions, (TCount{2, 1}));
  EXPECT_EQ(pupil.All, (TCount{14, 10}));
  EXPECT_EQ(pupil.Read, TCount{});
}

TEST(ResultSummary, HasNothingToSayWithoutRecords) {
  EXPECT_TRUE(SummarizeByPupil({}).empty());
  EXPECT_EQ(ClassMistakes({}), TMistakeCounts{});
}

}  // namespace

namespace practice_summary {

TRoundRecord Aimed(const std::string& pupil, const std::string& time, std::optional<TMistake> aim,
                   std::optional<TMistake> gone = std::nullopt) {
  // The time passed in is the day and the clock alone, as in 15T10:00:00.
  TRoundRecord record = SampleRecord(pupil, "2026-12-" + time + "+09:00");
  record.Aim = aim;
  record.Gone = gone;
  return record;
}

// The records come in any order; the practice is told in the order they were kept.
TEST(ResultSummary, TellsTheMisreadingPractisedSinceWhenAndWhenItWasFoundGone) {
  const std::vector<TRoundRecord> records{
      Aimed("あおい", "15T10:00:00", msEachLineOne, msEachLineOne),
      Aimed("あおい", "14T10:00:00", msEachLineOne),
      Aimed("あおい", "14T10:05:00", msEachLineOne),
      Aimed("はると", "16T09:00:00", msSignMissed),
      Aimed("はると", "14T09:00:00", msNearestNumber),
      Aimed("はると", "15T09:00:00", msNearestNumber, msNearestNumber),
      Aimed("はると", "16T09:05:00", std::nullopt),
      Aimed("ゆい", "14T09:00:00", msBelowZeroWrongEnd),
      Aimed("ゆい", "14T09:10:00", msBelowZeroWrongEnd, msBelowZeroWrongEnd),
      Aimed("ゆい", "17T09:00:00", msBelowZeroWrongEnd),  // back again after it was gone
      Aimed("りく", "14T09:00:00", std::nullopt),
  };
  const std::vector<TPupilSummary> pupils = SummarizeByPupil(records);
  ASSERT_EQ(pupils.size(), 4u);
  // The first round with the aim gives the start, so 10:00 and not 10:05 on the 14th; the round
  // with Gone gives the end.
  EXPECT_EQ(pupils[0].Practice,
            (TMisreadingPractice{msEachLineOne, "2026-12-14T10:00:00+09:00", "2026-12-15T10:00:00+09:00"}));
  // The practice that ended on the 15th gives way to the newer one, which a later round without an
  // aim does not end.
  EXPECT_EQ(pupils[1].Practice, (TMisreadingPractice{msSignMissed, "2026-12-16T09:00:00+09:00", ""}));
  EXPECT_EQ(pupils[2].Practice, (TMisreadingPractice{msBelowZeroWrongEnd, "2026-12-17T09:00:00+09:00", ""}));
  EXPECT_EQ(pupils[3].Practice, std::nullopt);

  const TPracticeCounts counts = ClassPractice(pupils);
  TMistakeCounts practising{}, gone{};
  // Each pupil counts once, by the practice the summary holds, so はると's finished msNearestNumber
  // is in neither count.
  practising[msSignMissed] = practising[msBelowZeroWrongEnd] = 1;
  gone[msEachLineOne] = 1;
  EXPECT_EQ(counts.Practising, practising);
  EXPECT_EQ(counts.Gone, gone);
}

}  // namespace practice_summary
