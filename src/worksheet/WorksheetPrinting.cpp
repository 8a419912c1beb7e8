#include "UnitVennicort03.h"

// The settings panel and the buttons stay off the sheet. When printing fails the window
// is put back as after a print, but keeps its temperatures: that sheet was not printed.
void TFormVennicort02::PrintSheets(TPrinter& printer, const std::function<void()>& print) {
  GroupBoxStart->Hide();
  PanelButtons->Hide();
  printer.SetOrientation(poLandscape);
  printer.SetTitle(Caption());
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
  PrintSheets(Printer(), [this] { Print(); });
  Renew(Sender);
}

void TFormVennicort02::SaveSheetAsPdf(const std::string& path) {
  TPrinter file;
  file.SetOutputFile(path);
  PrintSheets(file, [&] { PrintTo(file); });
  Renew(this);
}

void TFormVennicort02::ButtonPrinterSetupClick(TObject*) { PrinterSetupDialog1->Execute(); }
