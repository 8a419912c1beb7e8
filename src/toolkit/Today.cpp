/*
 * Formats the current local date as unpadded Japanese text.
 */
#include "Today.h"

#include <ctime>

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0: 126 and 11 give 2026年12月.
  return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
         std::to_string(local.tm_mday) + "日";
}
