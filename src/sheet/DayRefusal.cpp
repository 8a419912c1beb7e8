/*
 * Puts into words why the settings allow no day of the weather asked for: in Japanese with
 * DayRefusalText, and in English, naming command-line options, with DayRefusalLine. Both take the
 * reason from Why, so the same settings get the same reason in either. An empty string means there
 * is no refusal.
 */
#include "DayRefusal.h"

namespace {

TDayRefusal Why(const TSheetSettings& settings, std::optional<TWeather> asked) {
  return WhyNoDay(asked, settings.Rule, settings.Scale());
}

}  // namespace

std::string DayRefusalText(const TSheetSettings& settings, std::optional<TWeather> asked) {
  const TScale scale = settings.Scale();
  // A new reason needs a case in both switches; without one it would fall through to the empty
  // string and read as no refusal.
  switch (Why(settings, asked)) {
    case drNone:
      break;
    case drLines:
      return "線が 5度ごとでは 1日の 気温の 変わり方を あらわせません。線を 1度か 2度ごとにしてください。";
    case drScale:
      // Quotes the current limits, so the reader sees which scale was too narrow.
      return "目盛り（" + std::to_string(scale.Min) + "〜" + std::to_string(scale.Max) +
             "）に 1日の 気温が 入りません。目盛りの 最小値と 最大値を、-10度から 35度（雨は 25度、くもりは "
             "30度）に かかるようにしてください。";
    case drRange:
      return "この温度の範囲では その天気の 1日を つくれません。温度の範囲を 広げてください（雨は 25度まで、"
             "くもりは 30度まで、晴れは 35度まで）。";
  }
  return {};
}

std::string DayRefusalLine(const TSheetSettings& settings, std::optional<TWeather> asked) {
  switch (Why(settings, asked)) {
    case drNone:
      break;
    case drLines:
      return "the settings cannot hold such a day: set the scale lines every 1 or 2 degrees";
    case drScale:
      return "the settings cannot hold such a day: set --scale-min and --scale-max to reach between -10 and 35 "
             "degrees (rainy days reach 25, cloudy 30)";
    case drRange:
      return "the settings cannot hold such a day: widen the random range (rainy days reach 25 degrees, cloudy 30, "
             "sunny 35 at most)";
  }
  return {};
}
