#include <gtest/gtest.h>

#include "ResultsRows.h"

namespace {

// Each exercise's per cent stands under its own heading: figures told apart by exercise
// are only of use if they cannot trade places.
TEST(ResultsRows, EachExercisesPerCentStandsUnderItsHeading) {
  TPupilSummary pupil;
  pupil.Pupil = "やまだ";
  pupil.Rounds = 3;
  pupil.Read = {10, 1};
  pupil.Set = {10, 2};
  pupil.Day = {10, 3};
  pupil.All = {30, 6};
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
  EXPECT_EQ(under(std::string(ExerciseName(exDay)) + "%"), "30");
  EXPECT_EQ(under("正答率%"), "20");
  EXPECT_EQ(under("名前"), "やまだ");
}

}  // namespace
