/*
 * Holds the worksheet's settings as constant tables and words the texts that name the unit. Each
 * item of a choice joins its caption, command-line word, summary fragment and typed value, and a
 * choice's Start is an index into its items, not a value. SettingOptions and StartingValues
 * flatten the differently typed settings into plain lists, built once on the first call, while
 * ExerciseItem and ItemExercise turn an exercise into its position and back. UnitText uses no
 * table, only the unit's text and a number.
 */
#include "SettingsCatalogue.h"

namespace Settings {

// The header's extern declarations give these const objects external linkage; without that
// include, each would be private to this file.
const TChoiceSetting<TTypeCharacterDegree> Numbers{"numbers",
                                                   "numbers on the scale every 10 or 20 degrees",
                                                   {{"10度ごとで表示", "10", "目盛の数字:10度ごと, ", cd10},
                                                    {"20度ごとで表示", "20", "目盛の数字:20度ごと, ", cd20}},
                                                   0};

const TChoiceSetting<TTypeScaleInterval> Lines{"lines",
                                               "scale lines every 1, 2 or 5 degrees",
                                               {{"1度ごとで表示", "1", "線:1度ごと, ", si01},
                                                {"2度ごとで表示", "2", "線:2度ごと, ", si02},
                                                {"5度ごとで表示", "5", "線:5度ごと, ", si05}},
                                               0};

const TNumberSetting ScaleMax{"scale-max", "the top of the scale",
                              "目盛の最大値:", 50};
// With no Start, a reset leaves the field alone. The prefix is the same as RangeMin's, so only its
// position in a summary can tell the two apart.
const TNumberSetting ScaleMin{"scale-min", "the bottom of the scale",
                              "最小値:", std::nullopt};

const TChoiceSetting<TColor> Bar{"bar",
                                 "the colour of the liquid",
                                 {{"赤", "red", "棒の色:赤, ", clRed},
                                  {"青", "blue", "棒の色:青, ", clBlue},
                                  {"銀", "silver", "棒の色:銀, ", clSilver},
                                  {"黒", "black", "棒の色:黒, ", clBlack},
                                  {"灰", "grey", "棒の色:灰, ", clGray}},
                                 0};

const TChoiceSetting<TColor> Board{"board",
                                   "the colour of the thermometers' boards",
                                   {{"淡灰", "grey", "", clBtnFace}, {"白", "white", "", clWhite}},
                                   0};

const TChoiceSetting<TUnit> Unit{
    "unit",
    "the unit written on the sheet, 度 or ℃",
    {{"度", "do", "単位:度", {ukJapanese, "度"}}, {"℃", "celsius", "単位:℃", {ukSign, "℃"}}},
    0};

// PrintDayKey looks for the chosen item's summary in the heading by its exact text and erases it,
// so a summary line must carry these fragments unaltered. Start 1 selects the second item, 5
// degrees.
const TChoiceSetting<int> Step{"step",
                               "the random temperatures are multiples of this",
                               {{"１０度", "10", "乱数発生の刻み:10度, ", 10},
                                {"\u3000５度", "5", "乱数発生の刻み:5度, ", 5},
                                {"\u3000１度", "1", "乱数発生の刻み:1度, ", 1}},
                               1};

const TNumberSetting RangeMax{"range-max", "the highest random temperature", "温度の最大値:", 50};
const TNumberSetting RangeMin{"range-min", "the lowest random temperature", "最小値:", std::nullopt};

// The letter after & is the caption's access key: Y, W and D here stay distinct from H, M, G and O
// in Weather, which the class-set dialog offers too.
const TChoiceSetting<TExerciseChoice> Exercise{
    "exercise",
    "read the thermometers, show temperatures on them, or follow a day's temperatures in a graph",
    {{ExerciseName(exRead), "read", "", {exRead, "温度を よみとる(&Y)"}},
     {ExerciseName(exSet), "set", "", {exSet, "ぼうを ぬって あらわす(&W)"}},
     {ExerciseName(exDay), "day", "", {exDay, "1日の 気温の 変わり方(&D)"}}},
    0};

const TChoiceSetting<TWeatherChoice> Weather{
    "weather",
    "with --exercise day: the weather of the day sheets (default random: drawn for each)",
    {{WeatherName(wtSunny), "sunny", "", {wtSunny, "晴れ(&H)"}},
     {WeatherName(wtCloudy), "cloudy", "", {wtCloudy, "くもり(&M)"}},
     {WeatherName(wtRainy), "rainy", "", {wtRainy, "雨(&G)"}},
     {"おまかせ", "random", "", {std::nullopt, "おまかせ(&O)"}}},
    3};

// The "on" item comes first, so index 0 means true: Start 0 here is on, while Start 1 in KanaNames
// is off.
const TChoiceSetting<bool> FollowMistakes{
    "follow-mistakes",
    "in practice, a pupil's next rounds ask again what the pupil misread, until it is gone",
    {{"れんしゅうを まちがいに あわせる(&A)", "on", "", true}, {"れんしゅうは いつもと 同じ(&O)", "off", "", false}},
    0};

const TChoiceSetting<bool> KanaNames{
    "kana-names",
    "the pupils' pages name each pupil by the kana of the class list (名簿.csv) where it has them; the records keep the name",
    {{"なまえを ひらがなで(&H)", "on", "", true}, {"なまえは 名簿の とおり(&N)", "off", "", false}},
    1};

}  // namespace Settings

std::string UnitText(TUnitText place, const std::string& unit, int value) {
  const std::string reading = std::to_string(value) + unit;
  switch (place) {
    case utBlank:
      return "\u3000\u3000\u3000\u3000" + unit;
    case utHeading:
      return "何" + unit + "でしょう。";
    case utAlone:
      return unit;
    case utReading:
      return reading;
    case utSetBlank:
      return "\u3000" + reading;
    case utShown: {
      // Right-aligned over the blank's four ideographic spaces, which the fixed face
      // makes two digits wide each.
      const int halfWidths = 8 - static_cast<int>(std::to_string(value).size());
      // 25 leaves 6 half widths, filled by three ideographic spaces; 5 leaves 7, three and a plain
      // space; -12 leaves 5, two and a plain space.
      std::string padding;
      for (int i = 0; i + 1 < halfWidths; i += 2) padding += "\u3000";
      if (halfWidths % 2) padding += " ";
      return padding + reading;
    }
    case utCorrection:
      return "こたえ " + reading;
    case utDayTable:
      return "気温（" + unit + "）";
    case utDaySide:
      return "（" + unit + "）";
    case utHowMany:
      return "何" + unit;
    case utChange:
      if (value == 0) return {};
      // The sign becomes the closing word, so -3 gives 3 with 下がった. Widening before the negation
      // keeps the lowest int from overflowing.
      return std::to_string(value > 0 ? value : -static_cast<long long>(value)) + unit +
             (value > 0 ? " 上がった" : " 下がった");
  }
  // Reached only by a place outside the enumerators, since each case returns.
  return {};
}

namespace {

template <class TValue>
TSettingOption OptionOf(const TChoiceSetting<TValue>& setting) {
  return {setting.Option, setting.Help, setting.Words(), 0, 0};
}

// The empty word list is what marks a whole number; a choice's bounds stay 0 and mean nothing.
TSettingOption OptionOf(const TNumberSetting& setting) {
  return {setting.Option, setting.Help, {}, setting.Low, setting.High};
}

}  // namespace

const std::vector<TSettingOption>& SettingOptions() {
  using namespace Settings;
  static const std::vector<TSettingOption> options{
      OptionOf(Numbers), OptionOf(Lines), OptionOf(ScaleMax), OptionOf(ScaleMin), OptionOf(Bar),
      OptionOf(Board),   OptionOf(Unit),  OptionOf(Step),     OptionOf(RangeMax), OptionOf(RangeMin)};
  return options;
}

const std::vector<TStartingValue>& StartingValues() {
  using namespace Settings;
  // Passes on the index of the starting item: Step gives 1, not 5.
  const auto item = [](const auto& setting) { return TStartingValue{setting.Option, setting.Start}; };
  // Start is dereferenced unchecked, so only a setting that has one may be passed; ScaleMin and
  // RangeMin have none and stay out of the list.
  const auto number = [](const TNumberSetting& setting) { return TStartingValue{setting.Option, *setting.Start}; };
  static const std::vector<TStartingValue> values{item(Numbers),    item(Lines),     item(Unit),
                                                  item(Step),       item(Bar),       item(Board),
                                                  number(ScaleMax), number(RangeMax)};
  return values;
}

// Searches by kind, so the items may be reordered without changing this; a kind not listed gives
// 0, the first item.
int ExerciseItem(TExercise exercise) {
  const auto& items = Settings::Exercise.Items;
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i].Value.Kind == exercise) return static_cast<int>(i);
  return 0;
}

TExercise ItemExercise(int index) {
  const auto* item = Settings::Exercise.Item(index);
  // Item gives null for an index out of range, such as -1 for no selection, and reading is then
  // assumed.
  return item ? item->Value.Kind : exRead;
}
