#include "DemoLauncher.h"

#include "UnitDemo.h"
#include "UnitVennicort03.h"

TFormDemo& OpenDemo(TFormVennicort02& sheet) {
  // The sheet owns it, so that it goes with the sheet at the latest.
  sheet.DestroyOwned<TFormDemo>();
  auto* demo = new TFormDemo(&sheet, sheet);
  demo->Present();
  return *demo;
}
