#include "UnitVennicort03.h"

// The settings panel and the buttons stay off the sheet. When printing fails the window
// is put back as after a print, but keeps its temperatures: that sheet was not printed.
void TFormVennicort02::PrintSheets(const std::function<void()>& print) {
  GroupBoxStart->Hide();
  PanelButtons->Hide();
  Printer().SetOrientation(poLandscape);
  Printer().SetTitle(Caption());
  try {
    print();
  } catch (...) {
    PanelButtons->Show();
    GroupBoxStart->Show();
    throw;
  }
  PanelButtons->Show();
  GroupBoxStart->Show();
}

void TFormVennicort02::ButtonPrintOutClick(TObject* Sender) {
  PrintSheets([this] { Print(); });
  Renew(Sender);
}

void TFormVennicort02::ButtonPrinterSetupClick(TObject*) { PrinterSetupDialog1->Execute(); }
