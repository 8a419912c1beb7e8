#include <gtest/gtest.h>

#include "ResultsRows.h"

namespace {

// Each per cent stands under its own heading: figures told apart by exercise, and a day's
// readings, points and questions apart, are only of use if they cannot trade places.
TEST(ResultsRows, EachPerCentStandsUnderItsHeading) {
  TPupilSummary pupil;
  pupil.Pupil = "やまだ";
  pupil.Number = 7;
  pupil.Rounds = 3;
  pupil.Read = {10, 1};
  pupil.Set = {10, 2};
  pupil.DayReadings = {10, 3};
  pupil.DayPoints = {10, 4};
  pupil.DayQuestions = {10, 5};
  pupil.All = {50, 15};
  const std::vector<TTableCell> row = PupilRow(pupil);
  const std::vector<std::string>& headings = PupilHeadings();
  ASSERT_EQ(row.size(), headings.size());
  const auto under = [&](const std::string& heading) {
    for (std::size_t i = 0; i < headings.size(); ++i)
      if (headings[i] == heading) return row[i].Text;
    return std::string("no such heading");
  };
  EXPECT_EQ(under(std::string(ExerciseName(exRead)) + "%"), "10");
  EXPECT_EQ(under(std::string(ExerciseName(exSet)) + "%"), "20");
  EXPECT_EQ(under("1日 読み%"), "30");
  EXPECT_EQ(under("1日 グラフ%"), "40");
  EXPECT_EQ(under("1日 問い%"), "50");
  EXPECT_EQ(under("正答率%"), "30");
  EXPECT_EQ(under("名前"), "やまだ");
  EXPECT_EQ(under("番"), "7");
}

}  // namespace

namespace practice_rows {

struct PracticeCase {
  std::optional<TMisreadingPractice> Practice;
  const char* Text;
};

// The teacher reads the misreading practised and since when, or when it was found gone.
TEST(ResultsRows, SaysTheMisreadingPractisedSinceWhenOrWhenItWasGone) {
  const PracticeCase cases[] = {
      {std::nullopt, ""},
      {TMisreadingPractice{msEachLineOne, "2026-12-05T09:40:02+09:00", ""}, "練習中（12/5から） 1目もり=1度と よんだ"},
      {TMisreadingPractice{msBelowZeroWrongEnd, "2026-11-30T09:40:02+09:00", "2026-12-15T10:00:00+09:00"},
       "なおった（12/15） 0の下を 反対から 数えた"},
  };
  for (const PracticeCase& c : cases) EXPECT_EQ(PracticeText(c.Practice), c.Text);
}

}  // namespace practice_rows
