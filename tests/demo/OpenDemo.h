#pragma once

#include "UnitDemo.h"
#include "UnitVennicort03.h"

// The demonstration thermometer as the sheet's menu opens it.
inline TFormDemo& OpenDemo(TFormVennicort02& sheet) {
  auto& demo = sheet.ReplaceOwned<TFormDemo>(sheet.SheetSettings(), sheet.Gauge(1)->Value());
  demo.Present();
  return demo;
}
