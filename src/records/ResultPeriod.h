#pragma once

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "RoundRecord.h"

// Which rounds the teacher looks at: today's, this week's (Monday to Sunday, a school's
// week) or all of them.
enum TPeriod : unsigned char { pdToday, pdThisWeek, pdAll };

// The date on this computer's calendar at that time.
std::chrono::year_month_day LocalDate(std::time_t at);

// The first and the last day of the period that holds `today`; for pdAll, the calendar's
// first and last.
struct TPeriodDates {
  std::chrono::year_month_day First;
  std::chrono::year_month_day Last;
};
TPeriodDates PeriodDates(TPeriod period, std::chrono::year_month_day today);

// The rounds, in their order, whose time ("2026-12-15T09:40:02+09:00") falls on a day of
// the period by the date it was written with, the pupil's computer's own; a time without
// a date belongs to no period but all.
std::vector<TRoundRecord> RoundsIn(const std::vector<TRoundRecord>& records, TPeriod period,
                                   std::chrono::year_month_day today);
