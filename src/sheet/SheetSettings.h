#pragma once

#include <string>

#include "PracticeSession.h"
#include "SettingsCatalogue.h"
#include "TemperatureDraw.h"
#include "Thermometer.h"

// The sheet's settings as a value: what every other window, page and key takes from the
// worksheet, so that none of them reads the worksheet's controls.
struct TSheetSettings {
  TThermometerLooks Looks;
  TUnit Unit;
  TDrawRule Rule;
  // The settings' summary line.
  std::string Summary;
  // True when a pupil's rounds follow the pupil's misreadings.
  bool FollowMistakes = true;
  // True when the pupils' pages name each pupil by their kana where the class list has it.
  bool KanaNames = false;

  TScale Scale() const { return Looks.Scale(); }
  // What a practice sitting draws its rounds with.
  TPracticeSettings Practice() const {
    return {Rule, Scale(), NumberInterval(Looks.TypeCharacterDegree), Summary, FollowMistakes};
  }
  std::string UnitText(TUnitText place, int value = 0) const { return ::UnitText(place, Unit.Text, value); }
};
