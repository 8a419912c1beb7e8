/*
 * Defines the worksheet's settings as constants and flattens them into one list for the command
 * line. A choice ties each panel caption to a command-line word, a summary fragment and a value,
 * while pointers to members name the controls without needing a form. The OptionOf overloads
 * reduce both kinds of setting to TSettingOption, and SettingOptions gathers the results in the
 * order they are to be applied.
 */
#include "SettingsCatalogue.h"

#include "UnitVennicort03.h"

namespace Settings {

// The items must stand in the radio group's order, since Item looks them up by the selected index:
// 1 gives cd20 here.
const TChoiceSetting<TTypeCharacterDegree> Numbers{"numbers",
                                                   "numbers on the scale every 10 or 20 degrees",
                                                   &TFormVennicort02::RadioGroupBoardCharacter,
                                                   {{"10度ごとで表示", "10", "目盛の数字:10度ごと, ", cd10},
                                                    {"20度ごとで表示", "20", "目盛の数字:20度ごと, ", cd20}}};

const TChoiceSetting<TTypeScaleInterval> Lines{"lines",
                                               "scale lines every 1, 2 or 5 degrees",
                                               &TFormVennicort02::RadioGroupLine,
                                               {{"1度ごとで表示", "1", "線:1度ごと, ", si01},
                                                {"2度ごとで表示", "2", "線:2度ごと, ", si02},
                                                {"5度ごとで表示", "5", "線:5度ごと, ", si05}}};

// No limits are given, so this and the other number settings take the defaults, -20 to 200.
const TNumberSetting ScaleMax{"scale-max", "the top of the scale", &TFormVennicort02::SpinEditMeterMax};
const TNumberSetting ScaleMin{"scale-min", "the bottom of the scale", &TFormVennicort02::SpinEditMeterMin};

const TChoiceSetting<TColor> Bar{"bar",
                                 "the colour of the liquid",
                                 &TFormVennicort02::RadioGroupBarColor,
                                 {{"赤", "red", "棒の色:赤, ", clRed},
                                  {"青", "blue", "棒の色:青, ", clBlue},
                                  {"銀", "silver", "棒の色:銀, ", clSilver},
                                  {"黒", "black", "棒の色:黒, ", clBlack},
                                  {"灰", "grey", "棒の色:灰, ", clGray}}};

// The empty fragments keep the board's colour out of the summary line.
const TChoiceSetting<TColor> Board{"board",
                                   "the colour of the thermometers' boards",
                                   &TFormVennicort02::RadioGroupBackGroundColor,
                                   {{"淡灰", "grey", "", clBtnFace}, {"白", "white", "", clWhite}}};

// Each value pairs the kind that the gauges draw with the text for the sheet. These fragments end
// without the comma that the others carry, so a fragment placed after them would run on.
const TChoiceSetting<TUnit> Unit{
    "unit",
    "the unit written on the sheet, 度 or ℃",
    &TFormVennicort02::RadioGroupUnit,
    {{"度", "do", "単位:度", {ukJapanese, "度"}}, {"℃", "celsius", "単位:℃", {ukSign, "℃"}}}};

// The ideographic space pads the one-digit captions to the width of １０度; it is part of the
// caption, so a comparison must include it.
const TChoiceSetting<int> Step{"step",
                               "the random temperatures are multiples of this",
                               &TFormVennicort02::RadioGroupRandom,
                               {{"１０度", "10", "乱数発生の刻み:10度, ", 10},
                                {"\u3000５度", "5", "乱数発生の刻み:5度, ", 5},
                                {"\u3000１度", "1", "乱数発生の刻み:1度, ", 1}}};

const TNumberSetting RangeMax{"range-max", "the highest random temperature",
                              &TFormVennicort02::SpinEditThermoMax};
const TNumberSetting RangeMin{"range-min", "the lowest random temperature",
                              &TFormVennicort02::SpinEditThermoMin};

}  // namespace Settings

namespace {

template <class TValue>
TSettingOption OptionOf(const TChoiceSetting<TValue>& setting) {
  // The limits stay 0, as a list of words marks a choice. The words keep the items' order, so a
  // word's position is also its radio item's index.
  return {setting.Option, setting.Help, setting.Words(), 0, 0, setting.Control, nullptr};
}

TSettingOption OptionOf(const TNumberSetting& setting) {
  // The empty word list is what marks the option as a number, so the limits count here.
  return {setting.Option, setting.Help, {}, setting.Low, setting.High, nullptr, setting.Control};
}

}  // namespace

const std::vector<TSettingOption>& SettingOptions() {
  using namespace Settings;
  // Built once, on the first call, from copies of the constants' strings; the constants must be
  // initialized by then.
  static const std::vector<TSettingOption> options{
      OptionOf(Numbers), OptionOf(Lines), OptionOf(ScaleMax), OptionOf(ScaleMin), OptionOf(Bar),
      OptionOf(Board),   OptionOf(Unit),  OptionOf(Step),     OptionOf(RangeMax), OptionOf(RangeMin)};
  return options;
}
