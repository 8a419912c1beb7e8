/*
 * Checks which rounds count as today's, as this week's or in all, from a given date instead of the
 * clock, so that the outcome does not depend on the day the tests run. Each row of the table
 * becomes a test that asks RoundsIn about one round for the three periods; a separate test checks
 * the first and last dates that PeriodDates gives.
 */
#include <gtest/gtest.h>

#include "RecordSamples.h"
#include "ResultPeriod.h"

namespace {

using namespace std::chrono;

// `today` is the date asked from; `today_` and `week` say whether a round at `time` is expected in
// that period.
struct PeriodCase {
  const char* name;
  year_month_day today;
  const char* time;
  bool today_, week;
};

// Wednesday 16 December 2026; a week runs Monday to Sunday, by the date the round was
// written with.
const PeriodCase kCases[] = {
    {"Today", 2026y / 12 / 16, "2026-12-16T08:00:00+09:00", true, true},
    {"TodayLateAtNight", 2026y / 12 / 16, "2026-12-16T23:59:59+09:00", true, true},
    {"Yesterday", 2026y / 12 / 16, "2026-12-15T15:00:00+09:00", false, true},
    {"ThisMonday", 2026y / 12 / 16, "2026-12-14T00:00:00+09:00", false, true},
    {"LastSunday", 2026y / 12 / 16, "2026-12-13T23:59:59+09:00", false, false},
    {"ThisSunday", 2026y / 12 / 16, "2026-12-20T10:00:00+09:00", false, true},
    {"NextMonday", 2026y / 12 / 16, "2026-12-21T10:00:00+09:00", false, false},
    {"AYearAgo", 2026y / 12 / 16, "2025-12-16T08:00:00+09:00", false, false},
    {"OnAMonday", 2026y / 12 / 14, "2026-12-14T09:00:00+09:00", true, true},
    {"ASundayItsMonday", 2026y / 12 / 20, "2026-12-14T09:00:00+09:00", false, true},
    {"AWeekOverTheNewYear", 2027y / 1 / 1, "2026-12-28T09:00:00+09:00", false, true},
    {"NoDate", 2026y / 12 / 16, "yesterday", false, false},
    {"NoSuchDay", 2026y / 12 / 16, "2026-12-32T08:00:00+09:00", false, false},
};

class ResultPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(ResultPeriod, TakesTheRoundsOfItsDays) {
  const PeriodCase& c = GetParam();
  const std::vector<TRoundRecord> records{SampleRecord("はると", c.time)};
  EXPECT_EQ(RoundsIn(records, pdToday, c.today).size(), c.today_ ? 1u : 0u) << "today";
  EXPECT_EQ(RoundsIn(records, pdThisWeek, c.today).size(), c.week ? 1u : 0u) << "this week";
  // pdAll keeps even a round whose time is no date, such as "yesterday".
  EXPECT_EQ(RoundsIn(records, pdAll, c.today), records) << "all";
}

// The row's name becomes part of the test's name, so it must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Table, ResultPeriod, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResultPeriodDates, AWeekIsMondayToSunday) {
  const TPeriodDates week = PeriodDates(pdThisWeek, 2026y / 12 / 16);
  EXPECT_EQ(week.First, 2026y / 12 / 14);
  EXPECT_EQ(week.Last, 2026y / 12 / 20);
  const TPeriodDates today = PeriodDates(pdToday, 2026y / 12 / 16);
  EXPECT_EQ(today.First, today.Last);
}

}  // namespace
