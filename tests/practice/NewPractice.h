#pragma once

#include "UnitPractice.h"
#include "UnitVennicort03.h"

// A practice window with the sheet's settings as they are now, owned by the sheet, in
// place of the one a test opened before.
inline TFormPractice& NewPractice(TFormVennicort02& sheet) {
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  practice.Show();
  return practice;
}
