#pragma once

#include <string>
#include <vector>

#include "Color.h"
#include "Thermometer.h"

class TFormVennicort02;
class TRadioGroup;
class TSpinEdit;

// The worksheet's settings, each declared once: the panel's layout, its handlers, the
// command line, its usage text and the answer key read them from here.

constexpr int kGaugeCount = 6;
// The scale and the random range, in whole degrees, as the panel's fields allow them.
constexpr int kLowestTemperature = -20;
constexpr int kHighestTemperature = 200;
// A class set.
constexpr int kMaxSheets = 99;
constexpr int kDefaultSheets = 30;

// The two exercises: read the gauge, or show a temperature on it; the command line's
// words for them, in that order.
enum TExercise : unsigned char { exRead, exSet };
inline const std::vector<std::string> kExerciseWords{"read", "set"};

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
  std::string Option;  // the command-line option, without "--"
  std::string Help;    // what it sets, for the usage text
  TRadioGroup* TFormVennicort02::*Control;
  std::vector<TChoiceItem<TValue>> Items;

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
};

// A whole number of the panel: a spin field.
struct TNumberSetting {
  std::string Option;
  std::string Help;
  TSpinEdit* TFormVennicort02::*Control;
  int Low = kLowestTemperature;
  int High = kHighestTemperature;
};

// The unit, as the gauges draw it and as the sheet writes it.
struct TUnit {
  TTypeUnitKind Kind;
  std::string Text;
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
}  // namespace Settings

// A setting as the command line sees it.
struct TSettingOption {
  std::string Option;
  std::string Help;
  std::vector<std::string> Words;  // empty: a whole number from Low to High
  int Low = 0;
  int High = 0;
  TRadioGroup* TFormVennicort02::*Group = nullptr;  // the item of the word is selected
  TSpinEdit* TFormVennicort02::*Field = nullptr;    // the number is typed in
};

// Every setting in the order the command line applies them: the scale first, then the
// looks, then the step, and the random range last, so that a step change cannot undo it.
const std::vector<TSettingOption>& SettingOptions();
