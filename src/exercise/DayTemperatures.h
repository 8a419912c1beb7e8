#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Exercise.h"
#include "Scale.h"
#include "TemperatureDraw.h"

// A school day's temperatures, read every hour from 9時 to 14時, in the shape that its
// weather gives them.

enum TWeather : unsigned char { wtSunny, wtCloudy, wtRainy };
constexpr int kWeatherCount = 3;

// The weather's name as the sheet asks it.
constexpr const char* WeatherName(TWeather weather) {
  return weather == wtSunny ? "晴れ" : weather == wtCloudy ? "くもり" : "雨";
}
constexpr int kFirstHour = 9;

// Hour i of the day (0: 9時) as the sheet writes it.
std::string HourName(int hour);

// The six temperatures, 9時 first.
struct TDay {
  TWeather Weather = wtSunny;
  TAskedValues Values{};
  bool operator==(const TDay&) const = default;
};

// A day of that weather, drawn from the seed: each temperature on a line of the scale,
// inside both the scale and the rule's range, and believable: from -10 up to 35 when
// sunny, 30 when cloudy, 25 when rainy. Sunny: rising by 1 to 3 degrees an hour, at
// most one hour without a rise, to the day's one highest at 13時 or 14時, 5 to 10 degrees in
// all. Cloudy: up and down by at most 2 degrees an hour, at most 3 between the lowest and
// the highest (4 on a scale lined every 2). Rainy: flat or falling, by at most 2 degrees an hour, highest at 9時. Every
// day has one hottest hour. Nullopt where the lines or the range cannot hold such a day.
std::optional<TDay> DrawDay(std::uint64_t seed, TWeather weather, const TDrawRule& rule, const TScale& scale);

// A day of the weather asked, or, with none asked, of one that the seed chooses among those
// that the settings can hold; nullopt where none fits.
std::optional<TDay> DrawDayOfWeather(std::uint64_t seed, std::optional<TWeather> asked, const TDrawRule& rule,
                                     const TScale& scale);

// The days of a class set, sheet 1 first, sheet i drawn from seedOf(i, 0): a day alike to
// one of an earlier sheet is drawn again from seedOf(i, 1), and so on a few times, so that
// no two sheets have the same day while the settings hold enough days. Empty where the
// settings hold none.
std::vector<TDay> DrawSetOfDays(int count, const std::function<std::uint64_t(int sheet, int attempt)>& seedOf,
                                std::optional<TWeather> asked, const TDrawRule& rule, const TScale& scale);

// Why the settings hold no day of the weather asked (any, with none asked): lines too far
// apart to show an hour's change, a scale that misses the temperatures of a school day,
// or a random range too narrow for one; drNone where they hold one.
enum TDayRefusal : unsigned char { drNone, drLines, drScale, drRange };
TDayRefusal WhyNoDay(std::optional<TWeather> asked, const TDrawRule& rule, const TScale& scale);

// True when the temperatures keep the weather's shape as DrawDay draws it on a scale with
// lines every `line` degrees: a cloudy day spans at most 3 degrees, or two lines where a
// line is 2 degrees, so that it can end higher or lower than it began.
bool KeepsWeather(TWeather weather, const TAskedValues& values, int line = 1);

// The answers the sheet asks for: the hottest hour, and the change from 9時 to 14時.
int HottestHour(const TDay& day);
int DayChange(const TDay& day);

// The side of a day's line graph: a line every degree from Low to High, a stronger one
// every 5. It fits the day with a degree to spare (none below 0 for a day of 0 and above),
// at least 10 degrees tall, and starts at 0 only when the day lies near it; Broken when
// the side leaves 0 out, for the graph's break mark.
struct TDayGraphRange {
  int Low = 0;
  int High = 10;
  bool Broken = false;
  bool operator==(const TDayGraphRange&) const = default;
};
TDayGraphRange DayGraphRange(const TDay& day);

// The scale of a day's thermometers: the settings' lines over the tens around the day,
// from the ten below its lowest to the ten above its highest with a degree clear of each
// end, inside the settings' scale. A day spans at most 10 degrees, so its scale spans at
// most 30 and a degree stands tall enough for a child to count the lines.
TScale DayScale(const TDay& day, const TScale& scale);
// How often a day's thermometers are numbered: as the settings number the sheet (every 10
// or 20) where that numbers two lines of the day's scale at least, so that a line's worth
// can be counted between two numbers; else every 10.
int DayNumberInterval(const TScale& dayScale, int every);
