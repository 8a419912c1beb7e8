#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Color.h"
#include "DayTemperatures.h"
#include "Exercise.h"
#include "Thermometer.h"

// The worksheet's settings, each declared once: the panel's layout, its handlers, the
// command line, its usage text and the answer key read them from here; which control of
// the panel holds each is the worksheet's own table.

// A class set.
constexpr int kMaxSheets = 99;
constexpr int kDefaultSheets = 30;

// One item of a choice in the panel's order.
template <class TValue>
struct TChoiceItem {
  std::string Caption;  // the radio item in the panel
  std::string Word;     // the command line's word for it
  std::string Summary;  // its fragment of the summary line; empty where it has none
  TValue Value;
};

// A choice of the panel: a radio group.
template <class TValue>
struct TChoiceSetting {
  std::string Option;                       // the command-line option, without "--"
  std::string Help;  // what it sets, for the usage text
  std::vector<TChoiceItem<TValue>> Items;
  int Start = 0;  // the item selected at start and after a reset

  // The selected item; none while the group has no selection.
  const TChoiceItem<TValue>* Item(int index) const {
    return index >= 0 && index < static_cast<int>(Items.size()) ? &Items[static_cast<std::size_t>(index)]
                                                                : nullptr;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> captions;
    for (const auto& item : Items) captions.push_back(item.Caption);
    return captions;
  }
  std::vector<std::string> Words() const {
    std::vector<std::string> words;
    for (const auto& item : Items) words.push_back(item.Word);
    return words;
  }
  // The item of a command-line word; none for a word it does not have.
  const TChoiceItem<TValue>* ItemOfWord(const std::string& word) const {
    for (const auto& item : Items)
      if (item.Word == word) return &item;
    return nullptr;
  }
};

// A whole number of the panel: a spin field.
struct TNumberSetting {
  std::string Option;
  std::string Help;
  std::string SummaryPrefix;  // the summary line names the number after this
  // The value written at start and after a reset; none where a reset leaves the field
  // as the teacher left it.
  std::optional<int> Start;
  int Low = TThermometer::kLowestValue;
  int High = TThermometer::kHighestValue;

  std::string Summary(int value) const { return SummaryPrefix + std::to_string(value) + ", "; }
};

// The unit, as the gauges draw it and as the sheet writes it.
struct TUnit {
  TTypeUnitKind Kind = ukJapanese;
  std::string Text = "度";
};

// The places where a text names the unit.
enum TUnitText {
  utBlank,       // the sheet's empty answer blank
  utHeading,     // the sheet's heading, the question
  utAlone,       // the unit by itself, beside a pupil's blank
  utReading,     // a temperature: a target, a cell of the key
  utSetBlank,    // a set sheet's blank, holding the temperature to show
  utShown,       // an answer shown in the sheet's blank, in the blank's own place
  utCorrection,  // the right reading under a wrong one, in the pupil's words
  utChange,      // how far the demonstration's column moved; empty for no move
  utDayTable,    // the head of a day's row of temperatures
  utDaySide,     // the side of a day's graph
  utHowMany,     // the word that asks how far the temperature changed
};
// Every text that names the unit, for a temperature where the text has one.
std::string UnitText(TUnitText place, const std::string& unit, int value = 0);

// The exercise as the class-set dialog offers it to the teacher.
struct TExerciseChoice {
  TExercise Kind;
  std::string ClassSetCaption;
};

// The weather of a day sheet; none: drawn for each sheet.
struct TWeatherChoice {
  std::optional<TWeather> Kind;
  std::string ClassSetCaption;
};

namespace Settings {
extern const TChoiceSetting<TTypeCharacterDegree> Numbers;
extern const TChoiceSetting<TTypeScaleInterval> Lines;
extern const TNumberSetting ScaleMax;
extern const TNumberSetting ScaleMin;
extern const TChoiceSetting<TColor> Bar;
extern const TChoiceSetting<TColor> Board;
extern const TChoiceSetting<TUnit> Unit;
extern const TChoiceSetting<int> Step;
extern const TNumberSetting RangeMax;
extern const TNumberSetting RangeMin;
// Which exercise the practice window and class sets give; no control of the panel.
extern const TChoiceSetting<TExerciseChoice> Exercise;
// The weather of day sheets; no control of the panel.
extern const TChoiceSetting<TWeatherChoice> Weather;
// Whether a pupil's rounds ask again what the pupil misread; a check item of the sheet's
// menu, its "on" item's caption.
extern const TChoiceSetting<bool> FollowMistakes;
// Whether the pupils' pages name each pupil by the kana of the class list; a check item
// of the sheet's menu, its "on" item's caption.
extern const TChoiceSetting<bool> KanaNames;
}  // namespace Settings

// The exercise's item in a choice of the exercises, and the exercise of an item (reading
// for an item that is none).
int ExerciseItem(TExercise exercise);
TExercise ItemExercise(int index);

// A setting as the command line sees it.
struct TSettingOption {
  std::string Option;
  std::string Help;
  std::vector<std::string> Words;  // empty: a whole number from Low to High
  int Low = 0;
  int High = 0;
};

// Every setting in the order the command line applies them: the scale first, then the
// looks, then the step, and the random range last, so that a step change cannot undo it.
const std::vector<TSettingOption>& SettingOptions();

// A starting value: the item of a choice or a number, for the setting of that option.
struct TStartingValue {
  std::string Option;
  int Value = 0;
};
// The starting values in the order they are written: the step before the maxima, since
// the range handlers divide by it, and the scale maximum before the random maximum,
// which is kept within it.
const std::vector<TStartingValue>& StartingValues();
