#include "PracticeLauncher.h"

#include "UnitPractice.h"
#include "UnitVennicort03.h"

TFormPractice& OpenPractice(TFormVennicort02& sheet) {
  // The sheet owns the window, so that it goes with the sheet at the latest.
  for (TComponent* component : sheet.Components())
    if (auto* open = dynamic_cast<TFormPractice*>(component)) {
      delete open;
      break;
    }
  auto* practice = new TFormPractice(&sheet, sheet);
  practice->Show();
  return *practice;
}
