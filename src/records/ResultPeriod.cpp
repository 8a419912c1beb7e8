/*
 * Picks the rounds of a day or a week by comparing calendar dates. RoundsIn takes the period's two
 * end dates from PeriodDates and reads each round's date from the first ten characters of its
 * time, while LocalDate turns a clock time into a date of the kind these take as `today`.
 */
#include "ResultPeriod.h"

#include <optional>

namespace {

using namespace std::chrono;

// The date at the start of a time, "2026-12-15T...", when it is one.
std::optional<year_month_day> DateOf(const std::string& stamp) {
  const auto digits = [&stamp](std::size_t from, std::size_t count, int& value) {
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
      if (stamp[i] < '0' || stamp[i] > '9') return false;
      value = value * 10 + (stamp[i] - '0');
    }
    return true;
  };
  int y = 0, m = 0, d = 0;
  // The length is tested first, since the tests after it index as far as the tenth character.
  if (stamp.size() < 10 || stamp[4] != '-' || stamp[7] != '-' || !digits(0, 4, y) || !digits(5, 2, m) ||
      !digits(8, 2, d))
    return std::nullopt;
  const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // Digits in the right places may still name no day: 2026-02-30 gets this far and is turned away
  // here.
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace

year_month_day LocalDate(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  return year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
         day{static_cast<unsigned>(local.tm_mday)};
}

TPeriodDates PeriodDates(TPeriod period, year_month_day today) {
  switch (period) {
    case pdToday:
      return {today, today};
    case pdThisWeek: {
      const sys_days day = sys_days(today);
      // Weekday differences run from 0 to 6, so a Sunday closes its week: 2026-12-20 less 6 is
      // Monday the 14th, and 6 more is the 20th again.
      const sys_days monday = day - (weekday(day) - Monday);
      return {year_month_day(monday), year_month_day(monday + days(6))};
    }
    case pdAll:
      break;
  }
  return {year::min() / January / 1, year::max() / December / 31};
}

std::vector<TRoundRecord> RoundsIn(const std::vector<TRoundRecord>& records, TPeriod period,
                                   year_month_day today) {
  if (period == pdAll) return records;
  const TPeriodDates dates = PeriodDates(period, today);
  std::vector<TRoundRecord> within;
  for (const TRoundRecord& record : records) {
    const std::optional<year_month_day> date = DateOf(record.Time);
    if (date && sys_days(*date) >= sys_days(dates.First) && sys_days(*date) <= sys_days(dates.Last))
      within.push_back(record);
  }
  return within;
}
