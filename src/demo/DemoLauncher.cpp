#include "DemoLauncher.h"

#include "UnitDemo.h"
#include "UnitVennicort03.h"

TFormDemo& OpenDemo(TFormVennicort02& sheet) {
  // The sheet owns it, so that it goes with the sheet at the latest.
  for (TComponent* component : sheet.Components())
    if (auto* open = dynamic_cast<TFormDemo*>(component)) {
      delete open;
      break;
    }
  auto* demo = new TFormDemo(&sheet, sheet);
  demo->Present();
  return *demo;
}
