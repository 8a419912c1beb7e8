#pragma once

#include "UnitPractice.h"
#include "UnitVennicort03.h"

// The practice window as the sheet's menu opens it: with the sheet's settings, owned by
// the sheet, in place of an earlier one.
inline TFormPractice& OpenPractice(TFormVennicort02& sheet) {
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  practice.Show();
  return practice;
}
