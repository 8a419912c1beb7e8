#include "SheetWindows.h"

#include "UnitDemo.h"
#include "UnitPractice.h"
#include "UnitVennicort03.h"

TFormPractice& OpenPractice(TFormVennicort02& sheet) {
  if (auto* open = sheet.FindOwned<TFormPractice>()) {
    open->BringToFront();
    return *open;
  }
  auto& practice = sheet.ReplaceOwned<TFormPractice>(sheet.SheetSettings());
  practice.Show();
  return practice;
}

TFormDemo& OpenDemo(TFormVennicort02& sheet) {
  auto& demo = sheet.ReplaceOwned<TFormDemo>(sheet.SheetSettings(), sheet.Gauge(1)->Value());
  demo.Present();
  return demo;
}

void BindSheetWindows(TFormVennicort02& sheet) {
  sheet.OnPractice = [&sheet](TObject*) { OpenPractice(sheet); };
  sheet.OnDemo = [&sheet](TObject*) { OpenDemo(sheet); };
  sheet.OnSettingsChange = [&sheet](TObject*) {
    if (auto* practice = sheet.FindOwned<TFormPractice>()) practice->SetSheetSettings(sheet.SheetSettings());
  };
}
