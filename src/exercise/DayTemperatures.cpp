/*
 * Draws a day by listing instead of trying at random: each hour-to-hour shape that fits the
 * weather is paired with the starts that keep it in range, and one number drawn from the seed
 * picks among all these days. Choosing a weather, filling a class set and explaining a refusal are
 * built on that draw. The last part derives from a finished day its answers, its graph's side and
 * its thermometers' scale.
 */
#include "DayTemperatures.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

using TSteps = std::array<int, kGaugeCount - 1>;

// A school day in Japan: no colder than this, and a rainy day is cool, a cloudy one mild.
constexpr int kBelievableLowest = -10;
int BelievableHighest(TWeather weather) { return weather == wtSunny ? 35 : weather == wtCloudy ? 30 : 25; }

// On a tie this is the earliest hour, hence the separate check with OneHottest.
int Hottest(const TAskedValues& values) {
  return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

bool OneHottest(const TAskedValues& values) {
  return std::count(values.begin(), values.end(), *std::max_element(values.begin(), values.end())) == 1;
}

// Index 4 is 13時. The rises are checked only up to the peak: 18, 20, 21, 23, 25, 24 passes with 7
// degrees in all, and its fall at the end is bounded by the steps BuildShapes tries.
bool Sunny(const TAskedValues& v) {
  const int peak = Hottest(v);
  if (!OneHottest(v) || peak < 4) return false;
  int flat = 0;
  for (int i = 1; i <= peak; ++i) {
    const int rise = v[i] - v[i - 1];
    if (rise < 0 || rise > 3) return false;
    if (rise == 0) ++flat;
  }
  const int total = v[peak] - v[0];
  return flat <= 1 && total >= 5 && total <= 10;
}

bool Cloudy(const TAskedValues& v, int line) {
  bool rose = false, fell = false;
  for (int i = 1; i < kGaugeCount; ++i) {
    const int step = v[i] - v[i - 1];
    if (step > 2 || step < -2) return false;
    rose = rose || step > 0;
    fell = fell || step < 0;
  }
  const auto [low, high] = std::minmax_element(v.begin(), v.end());
  // Lines of 1 degree allow a spread of 3; lines of 2 need 4, as 3 would leave room for a single
  // line's difference.
  return rose && fell && *high - *low <= std::max(3, 2 * line) && OneHottest(v);
}

// Since nothing rises, a single hottest hour forces the first step to fall: 20, 20, 19 is refused.
bool Rainy(const TAskedValues& v) {
  for (int i = 1; i < kGaugeCount; ++i)
    if (v[i] > v[i - 1] || v[i] < v[i - 1] - 2) return false;
  return OneHottest(v);
}

// Every way the day can go from hour to hour, in steps of whole lines.
std::vector<TSteps> BuildShapes(TWeather weather, int line) {
  std::vector<int> steps;
  for (int step = -2; step <= 3; ++step)
    if (step % line == 0) steps.push_back(step);
  std::vector<TSteps> shapes;
  TSteps shape{};
  const auto build = [&](auto&& self, std::size_t at) -> void {
    if (at == shape.size()) {
      // Built from 0, because the weather rules look at differences alone; DrawDay finds the real
      // starts.
      TAskedValues values{};
      for (std::size_t i = 0; i < shape.size(); ++i) values[i + 1] = values[i] + shape[i];
      if (KeepsWeather(weather, values, line)) shapes.push_back(shape);
      return;
    }
    for (int step : steps) {
      shape[at] = step;
      self(self, at + 1);
    }
  };
  build(build, 0);
  return shapes;
}

// Lines of one to three degrees leave up to 6^5 ways to try, so those are tried once a run;
// wider lines leave one step, a flat day, and are tried at once.
constexpr int kWidestKeptLine = 3;

std::vector<TSteps> Shapes(TWeather weather, int line) {
  // The first call fills the lists for all weathers and kept lines; later calls only look them up.
  static const auto kept = [] {
    std::array<std::array<std::vector<TSteps>, kWidestKeptLine>, kWeatherCount> table;
    for (int w = 0; w < kWeatherCount; ++w)
      for (int l = 1; l <= kWidestKeptLine; ++l)
        table[static_cast<std::size_t>(w)][static_cast<std::size_t>(l - 1)] = BuildShapes(static_cast<TWeather>(w), l);
    return table;
  }();
  if (line > kWidestKeptLine) return BuildShapes(weather, line);
  return kept[static_cast<std::size_t>(weather)][static_cast<std::size_t>(line - 1)];
}

// Division cuts toward zero, so negatives are floored by their magnitude: -7 on lines of 2 gives
// floor -8 and result -6.
long long CeilToLine(long long value, int line) {
  const long long floor = value >= 0 ? value / line * line : -((-value + line - 1) / line) * line;
  return floor == value ? value : floor + line;
}

}  // namespace

bool KeepsWeather(TWeather weather, const TAskedValues& values, int line) {
  switch (weather) {
    case wtSunny: return Sunny(values);
    case wtCloudy: return Cloudy(values, line);
    case wtRainy: return Rainy(values);
  }
  return false;
}

std::optional<TDay> DrawDay(std::uint64_t seed, TWeather weather, const TDrawRule& rule, const TScale& scale) {
  // The shapes divide by the line and the kept table is indexed by it, so it must be at least 1.
  const int line = scale.LineInterval > 0 ? scale.LineInterval : 1;
  const long long low = std::max<long long>({scale.Min, rule.Minimum, kBelievableLowest});
  // An empty rule shrinks to its Minimum alone, which holds no day, since every weather needs a
  // change of temperature.
  const long long high = std::min<long long>(
      {scale.Max, rule.Empty() ? rule.Minimum : rule.Maximum, BelievableHighest(weather)});
  if (low > high) return std::nullopt;
  // Each shape with every start on a line that keeps the whole day inside the range.
  struct TCandidate {
    TSteps Shape;
    long long FirstStart, Starts;
  };
  std::vector<TCandidate> candidates;
  std::uint64_t total = 0;
  for (const TSteps& shape : Shapes(weather, line)) {
    long long lowest = 0, highest = 0, at = 0;
    for (int step : shape) {
      at += step;
      lowest = std::min(lowest, at);
      highest = std::max(highest, at);
    }
    // Steps of -2, 0, -2, 0, 0 reach 4 below the start: in a range of 5 to 25 with lines of 2, the
    // first start is 10, last is 25, and 8 starts fit, 10 to 24.
    const long long first = CeilToLine(low - lowest, line), last = high - highest;
    if (first > last) continue;
    const long long starts = (last - first) / line + 1;
    candidates.push_back({shape, first, starts});
    total += static_cast<std::uint64_t>(starts);
  }
  if (candidates.empty()) return std::nullopt;
  std::mt19937_64 generator(seed);
  std::uint64_t pick = DrawBelow(generator, total);
  // Walks the candidates as one long row: with 8 and 5 starts, pick 10 passes the first and takes
  // the second's start number 2, counted from 0.
  for (const TCandidate& candidate : candidates) {
    if (pick >= static_cast<std::uint64_t>(candidate.Starts)) {
      pick -= static_cast<std::uint64_t>(candidate.Starts);
      continue;
    }
    TDay day{weather, {}};
    day.Values[0] = static_cast<int>(candidate.FirstStart + static_cast<long long>(pick) * line);
    for (std::size_t i = 0; i < candidate.Shape.size(); ++i)
      day.Values[i + 1] = day.Values[i] + candidate.Shape[i];
    return day;
  }
  return std::nullopt;
}

std::optional<TDay> DrawDayOfWeather(std::uint64_t seed, std::optional<TWeather> asked, const TDrawRule& rule,
                                     const TScale& scale) {
  if (asked) return DrawDay(seed, *asked, rule, scale);
  std::vector<TDay> possible;
  for (int w = 0; w < kWeatherCount; ++w)
    if (const auto day = DrawDay(seed, static_cast<TWeather>(w), rule, scale)) possible.push_back(*day);
  if (possible.empty()) return std::nullopt;
  // Each weather that fits counts once, however many days it has: with sunny and rainy possible,
  // seed 7 gives rainy.
  return possible[static_cast<std::size_t>(seed % possible.size())];
}

std::vector<TDay> DrawSetOfDays(int count, const std::function<std::uint64_t(int sheet, int attempt)>& seedOf,
                                std::optional<TWeather> asked, const TDrawRule& rule, const TScale& scale) {
  // Enough for a set of 99 on settings that hold a few hundred days; past it a day repeats.
  constexpr int kAttempts = 20;
  std::vector<TDay> days;
  for (int sheet = 1; sheet <= count; ++sheet) {
    std::optional<TDay> day;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const std::optional<TDay> drawn = DrawDayOfWeather(seedOf(sheet, attempt), asked, rule, scale);
      if (!drawn) return {};
      // The first draw is the fallback, kept when every attempt repeats an earlier sheet.
      if (!day) day = drawn;
      if (std::find(days.begin(), days.end(), *drawn) == days.end()) {
        day = drawn;
        break;
      }
    }
    days.push_back(*day);
  }
  return days;
}

TDayRefusal WhyNoDay(std::optional<TWeather> asked, const TDrawRule& rule, const TScale& scale) {
  // Whether a day can be drawn does not depend on the seed.
  if (DrawDayOfWeather(0, asked, rule, scale)) return drNone;
  // Lines of 3 leave steps of 0 or 3: a sunny day would end in a tie for hottest or rise 12
  // degrees, and the other weathers stay flat.
  if (scale.LineInterval > 2) return drLines;
  // Widening the rule to the whole scale tells the two causes apart: if a day fits now, the range
  // was too narrow.
  const TDrawRule wholeScale{scale.Min, scale.Max, 1};
  return DrawDayOfWeather(0, asked, wholeScale, scale) ? drRange : drScale;
}

std::string HourName(int hour) { return std::to_string(kFirstHour + hour) + "時"; }

int HottestHour(const TDay& day) { return kFirstHour + Hottest(day.Values); }

int DayChange(const TDay& day) { return day.Values[kGaugeCount - 1] - day.Values[0]; }

namespace {

// Rounded to a multiple, for negative numbers too.
int FloorTo(int value, int interval) { return static_cast<int>(FloorToMultiple(value, interval)); }
int CeilTo(int value, int interval) { return -FloorTo(-value, interval); }
int FloorToFive(int value) { return FloorTo(value, 5); }
int CeilToFive(int value) { return CeilTo(value, 5); }
int FloorToTen(int value) { return FloorTo(value, 10); }
int CeilToTen(int value) { return CeilTo(value, 10); }

}  // namespace

TDayGraphRange DayGraphRange(const TDay& day) {
  const auto [lowest, highest] = std::minmax_element(day.Values.begin(), day.Values.end());
  // A day of 18 to 25 gets 15 to 30, broken; one of 6 to 12 would start at 5, so it starts at 0
  // and ends at 15.
  int low = FloorToFive(*lowest - 1);
  // A day near 0 starts at 0, and a day of 0 and above does not reach below it.
  if ((low > 0 && low <= 5) || (low < 0 && *lowest >= 0)) low = 0;
  const int high = std::max(low + 10, CeilToFive(*highest + 1));
  return {low, high, low > 0 || high < 0};
}

TScale DayScale(const TDay& day, const TScale& scale) {
  const auto [lowest, highest] = std::minmax_element(day.Values.begin(), day.Values.end());
  // The extra degree keeps a reading of exactly 20 off the end: 20 to 26 gets 10 to 30, unless the
  // settings' scale ends sooner.
  return {std::max(scale.Min, FloorToTen(*lowest - 1)), std::min(scale.Max, CeilToTen(*highest + 1)),
          scale.LineInterval};
}

int DayNumberInterval(const TScale& dayScale, int every) {
  // Counts the numbered lines: every 20 on 10 to 30 meets only 20, so 10 is used; on 0 to 20 it
  // meets two and stays.
  const int numbered = (FloorTo(dayScale.Max, every) - CeilTo(dayScale.Min, every)) / every + 1;
  return numbered >= 2 ? every : 10;
}
