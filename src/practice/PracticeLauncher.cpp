#include "PracticeLauncher.h"

#include "UnitPractice.h"
#include "UnitVennicort03.h"

TFormPractice& OpenPractice(TFormVennicort02& sheet) {
  // The sheet owns the window, so that it goes with the sheet at the latest.
  sheet.DestroyOwned<TFormPractice>();
  auto* practice = new TFormPractice(&sheet, sheet);
  practice->Show();
  return *practice;
}
