#include <gtest/gtest.h>

#include <set>

#include "DayTemperatures.h"

namespace {

const char* Name(TWeather weather) {
  return weather == wtSunny ? "sunny" : weather == wtCloudy ? "cloudy" : "rainy";
}

// Over many seeds, every weather on the settings that can hold it: each temperature on a
// line, inside the scale and the range, the weather's shape, one hottest hour.
TEST(DayTemperatures, EveryDrawnDayKeepsItsWeatherOnTheLinesAndInsideTheRange) {
  const struct {
    TScale Scale;
    TDrawRule Rule;
  } settings[] = {
      {{-20, 50, 1}, {0, 50, 1}},
      {{-20, 50, 2}, {0, 50, 1}},
      {{-20, 40, 1}, {-20, -5, 5}},  // the step of single sheets does not bind a day
      {{0, 200, 1}, {0, 200, 10}},
      {{-20, 50, 1}, {10, 16, 1}},  // just wide enough for a sunny day
  };
  for (const auto& s : settings)
    for (int w = 0; w < kWeatherCount; ++w) {
      const auto weather = static_cast<TWeather>(w);
      for (std::uint64_t seed = 0; seed < 300; ++seed) {
        const auto day = DrawDay(seed, weather, s.Rule, s.Scale);
        ASSERT_TRUE(day) << Name(weather) << " seed " << seed << " range " << s.Rule.Minimum;
        EXPECT_EQ(day->Weather, weather);
        EXPECT_TRUE(KeepsWeather(weather, day->Values, s.Scale.LineInterval)) << Name(weather) << " seed " << seed;
        // As the sheet asks it, apart from the rule that draws it.
        if (weather == wtSunny) {
          EXPECT_GE(HottestHour(*day), 13) << "seed " << seed;
          const int rise = day->Values[static_cast<std::size_t>(HottestHour(*day) - kFirstHour)] - day->Values[0];
          EXPECT_GE(rise, 5) << "seed " << seed;
          EXPECT_LE(rise, 10) << "seed " << seed;
        }
        if (weather == wtRainy) {
          EXPECT_LE(DayChange(*day), 0) << "seed " << seed;
        }
        for (int value : day->Values) {
          EXPECT_EQ(value % s.Scale.LineInterval, 0) << "on a line: " << value;
          EXPECT_GE(value, std::max<long long>(s.Scale.Min, s.Rule.Minimum));
          EXPECT_LE(value, std::min<long long>(s.Scale.Max, s.Rule.Maximum));
          EXPECT_GE(value, -10) << "believable";
          EXPECT_LE(value, weather == wtSunny ? 35 : weather == wtCloudy ? 30 : 25) << "believable";
        }
        EXPECT_EQ(DrawDay(seed, weather, s.Rule, s.Scale), day) << "a seed repeats its day";
      }
    }
}

TEST(DayTemperatures, TheShapesAsATeacherWouldCheckThem) {
  const struct {
    TWeather Weather;
    TAskedValues Values;
    bool Keeps;
  } cases[] = {
      {wtSunny, {10, 12, 14, 15, 17, 18}, true},
      {wtSunny, {10, 12, 12, 15, 17, 16}, true},   // highest at 13時, one hour flat
      {wtSunny, {10, 12, 12, 12, 15, 17}, false},  // two hours flat
      {wtSunny, {10, 11, 12, 13, 14, 14}, false},  // two hottest hours
      {wtSunny, {10, 14, 15, 16, 17, 18}, false},  // a rise of 4
      {wtSunny, {10, 11, 12, 13, 14, 13}, false},  // only 4 degrees in all
      {wtSunny, {10, 12, 15, 17, 19, 18}, true},
      {wtSunny, {10, 13, 16, 19, 21, 20}, false},  // 11 degrees in all
      {wtCloudy, {15, 16, 15, 17, 16, 16}, true},
      {wtCloudy, {15, 16, 17, 18, 19, 18}, false},  // 4 between lowest and highest
      {wtCloudy, {15, 15, 15, 15, 16, 16}, false},  // never falls
      {wtRainy, {15, 14, 14, 13, 13, 12}, true},
      {wtRainy, {15, 15, 14, 13, 13, 12}, false},  // 9時 and 10時 both hottest
      {wtRainy, {15, 14, 15, 13, 13, 12}, false},  // a rise
      {wtRainy, {15, 12, 12, 12, 12, 12}, false},  // a fall of 3 in an hour
  };
  for (const auto& c : cases)
    EXPECT_EQ(KeepsWeather(c.Weather, c.Values), c.Keeps) << Name(c.Weather) << " " << c.Values[0] << ","
                                                            << c.Values[5];
}

// Lines every 5 degrees cannot show a day's small changes, and a narrow range cannot hold
// a sunny day's rise: nothing is drawn.
TEST(DayTemperatures, SettingsThatCannotHoldADayDrawNone) {
  for (int w = 0; w < kWeatherCount; ++w)
    EXPECT_FALSE(DrawDay(1, static_cast<TWeather>(w), {0, 50, 1}, {-20, 50, 5})) << Name(static_cast<TWeather>(w));
  EXPECT_FALSE(DrawDay(1, wtSunny, {10, 14, 1}, {-20, 50, 1})) << "4 degrees of range";
  EXPECT_TRUE(DrawDay(1, wtRainy, {10, 14, 1}, {-20, 50, 1}));
  EXPECT_FALSE(DrawDay(1, wtRainy, {10, 10, 1}, {-20, 50, 1})) << "no room to fall";
  EXPECT_FALSE(DrawDay(1, wtSunny, {60, 80, 1}, {-20, 50, 1})) << "range beyond the scale";
  EXPECT_FALSE(DrawDay(1, wtRainy, {30, 50, 1}, {-20, 50, 1})) << "no rainy day is that hot";
  EXPECT_TRUE(DrawDay(1, wtSunny, {30, 50, 1}, {-20, 50, 1}));
}

// A weather asked is that weather's day; none asked, the seed chooses among the weathers
// that the settings can hold.
TEST(DayTemperatures, AWeatherAskedOrOneThatTheSettingsCanHold) {
  const TDrawRule rule{0, 50, 1};
  const TScale scale{-20, 50, 1};
  EXPECT_EQ(DrawDayOfWeather(8, wtCloudy, rule, scale), DrawDay(8, wtCloudy, rule, scale));
  bool seen[kWeatherCount] = {};
  for (std::uint64_t seed = 0; seed < 30; ++seed) {
    const auto day = DrawDayOfWeather(seed, std::nullopt, rule, scale);
    ASSERT_TRUE(day);
    EXPECT_TRUE(KeepsWeather(day->Weather, day->Values));
    seen[day->Weather] = true;
  }
  EXPECT_TRUE(seen[wtSunny] && seen[wtCloudy] && seen[wtRainy]) << "every weather comes up";
  const TDrawRule hot{30, 50, 1};  // too warm for rain or clouds
  for (std::uint64_t seed = 0; seed < 10; ++seed)
    EXPECT_EQ(DrawDayOfWeather(seed, std::nullopt, hot, scale)->Weather, wtSunny);
  EXPECT_FALSE(DrawDayOfWeather(1, std::nullopt, rule, {-20, 50, 5}));
}

// A class set of 30: no two sheets alike, even where the settings hold few days, and a
// cloudy set does not answer ② alike on every sheet.
TEST(DayTemperatures, ASetHasNoTwoDaysAlike) {
  const struct {
    const char* Name;
    std::optional<TWeather> Weather;
    TDrawRule Rule;
    TScale Scale;
  } cases[] = {
      {"cloudy, lines every 2", wtCloudy, {0, 50, 5}, {-20, 50, 2}},
      {"sunny on a scale of 30 to 50", wtSunny, {30, 50, 5}, {30, 50, 1}},
      {"any weather", std::nullopt, {-20, 50, 5}, {-20, 50, 1}},
  };
  const auto seedOf = [](int sheet, int attempt) { return static_cast<std::uint64_t>(sheet * 7919 + attempt * 104729); };
  for (const auto& c : cases) {
    const std::vector<TDay> days = DrawSetOfDays(30, seedOf, c.Weather, c.Rule, c.Scale);
    ASSERT_EQ(days.size(), 30u) << c.Name;
    std::set<int> changes;
    for (std::size_t i = 0; i < days.size(); ++i) {
      EXPECT_TRUE(KeepsWeather(days[i].Weather, days[i].Values, c.Scale.LineInterval)) << c.Name;
      for (std::size_t j = 0; j < i; ++j) EXPECT_NE(days[i], days[j]) << c.Name << ": sheets " << j + 1 << " and " << i + 1;
      changes.insert(DayChange(days[i]));
    }
    EXPECT_GT(changes.size(), 1u) << c.Name << ": ② answered alike on every sheet";
  }
  EXPECT_TRUE(DrawSetOfDays(30, seedOf, wtSunny, {0, 50, 5}, {-20, 50, 5}).empty()) << "lines every 5 hold none";
}

TEST(DayTemperatures, TheAnswersOfTheSheet) {
  const TDay sunny{wtSunny, {10, 12, 12, 15, 17, 16}};
  EXPECT_EQ(HottestHour(sunny), 13);
  EXPECT_EQ(DayChange(sunny), 6);
  const TDay rainy{wtRainy, {15, 14, 14, 13, 13, 12}};
  EXPECT_EQ(HottestHour(rainy), 9);
  EXPECT_EQ(DayChange(rainy), -3);
}

}  // namespace

namespace {

TEST(DayGraphRange, FitsTheDayWithRoomAndBreaksWhenItDoesNotStartAtZero) {
  const struct {
    TAskedValues Values;
    TDayGraphRange Range;
  } cases[] = {
      {{18, 20, 22, 24, 26, 25}, {15, 30, true}},
      {{3, 4, 6, 8, 9, 10}, {0, 15, false}},
      {{15, 14, 14, 13, 13, 12}, {10, 20, true}},
      {{-8, -6, -5, -3, -2, -3}, {-10, 0, false}},
      {{4, 3, 2, 2, 1, 0}, {0, 10, false}},
      {{24, 25, 24, 26, 25, 25}, {20, 30, true}},
  };
  for (const auto& c : cases) {
    const TDayGraphRange range = DayGraphRange({wtSunny, c.Values});
    EXPECT_EQ(range, c.Range) << c.Values[0] << ": " << range.Low << ".." << range.High;
    for (int value : c.Values)
      EXPECT_TRUE(value >= range.Low && value < range.High && (value > range.Low || value == 0)) << "room to spare";
  }
}

}  // namespace

namespace {

// A day's thermometers span the tens around the day, so that each degree stands tall; the
// settings' scale still bounds them, and every reading stays on one of their lines.
TEST(DayScale, SpansTheTensAroundTheDayInsideTheSettingsScale) {
  const struct {
    const char* Name;
    TAskedValues Values;
    TScale Settings, Scale;
  } cases[] = {
      {"a warm sunny day", {18, 20, 22, 24, 26, 25}, {-20, 50, 1}, {10, 30, 1}},
      {"lowest on a ten: a degree clear below", {10, 12, 14, 16, 18, 20}, {-20, 50, 1}, {0, 30, 1}},
      {"a cold cloudy day", {-8, -6, -7, -5, -6, -7}, {-20, 50, 2}, {-10, 0, 2}},
      {"near the settings' bottom", {0, 1, 2, 4, 5, 7}, {0, 40, 1}, {0, 10, 1}},
      {"near the settings' top", {27, 29, 30, 32, 34, 35}, {-20, 35, 1}, {20, 35, 1}},
  };
  for (const auto& c : cases) {
    const TScale scale = DayScale({wtSunny, c.Values}, c.Settings);
    EXPECT_EQ(scale.Min, c.Scale.Min) << c.Name;
    EXPECT_EQ(scale.Max, c.Scale.Max) << c.Name;
    EXPECT_EQ(scale.LineInterval, c.Scale.LineInterval) << c.Name;
  }
}

// A day's thermometers show two numbers at least, so that a line's worth can be counted:
// the settings' numbers every 20 where they give two, else every 10.
TEST(DayNumberInterval, NumbersTwoLinesAtLeast) {
  const struct {
    TScale Day;
    int Every, Numbered;
  } cases[] = {
      {{20, 40, 1}, 20, 20}, {{0, 30, 1}, 20, 20},  {{-20, 0, 2}, 20, 20}, {{20, 30, 1}, 20, 10},
      {{10, 30, 1}, 20, 10}, {{-10, 10, 1}, 20, 10}, {{-5, 15, 1}, 20, 10}, {{20, 30, 1}, 10, 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DayNumberInterval(c.Day, c.Every), c.Numbered) << c.Day.Min << ".." << c.Day.Max << " every " << c.Every;
}

// Every day that the settings can draw fits its scale at most 30 degrees tall, on its lines.
TEST(DayScale, EveryDrawnDayStandsOnLinesOfAScaleAtMostThirtyTall) {
  for (const TScale settings : {TScale{-20, 50, 1}, TScale{-20, 100, 2}, TScale{0, 40, 1}})
    for (std::uint64_t seed = 0; seed < 300; ++seed) {
      const auto day = DrawDayOfWeather(seed, std::nullopt, {settings.Min, settings.Max, 1}, settings);
      ASSERT_TRUE(day);
      const TScale scale = DayScale(*day, settings);
      EXPECT_LE(scale.Max - scale.Min, 30) << seed;
      for (int value : day->Values) {
        EXPECT_EQ(scale.NearestLine(value), value) << seed;
        EXPECT_EQ(scale.Shown(value), value) << seed;
      }
    }
}

}  // namespace
