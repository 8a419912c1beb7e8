#include "PrintJob.h"
#include "ScopeGuard.h"
#include "UnitVennicort03.h"
#include "WorksheetLayout.h"

namespace {

const char* const kNoPrinterAdvice =
    "プリンタがインストールされていません。"
    "シートの上で右クリックして「PDFに保存」を選ぶと、プリンタがなくても保存できます。";

// Runs a printer action of a button; with no printer at all, says how to save a PDF.
template <class Action>
void WithPdfAdvice(Action action) {
  try {
    action();
  } catch (const ENoPrinter& error) {
    throw EPrinter(kNoPrinterAdvice, error.InEnglish());
  }
}

}  // namespace

// The settings panel and the buttons stay off the sheet. When printing fails the window
// is put back as after a print, but keeps its temperatures: that sheet was not printed.
void TFormVennicort02::PrintWithPanelHidden(TPrinter& printer, TPanelAfterPrint panel,
                                            const std::function<void()>& print) {
  const bool panelWasOpen = GroupBoxStart->Visible();
  GroupBoxStart->Hide();
  PanelButtons->Hide();
  printer.SetOrientation(poLandscape);
  printer.SetTitle(Caption());
  const TScopeGuard restore([&] {
    PanelButtons->Show();
    GroupBoxStart->SetVisible(panel == paOpen || panelWasOpen);
  });
  print();
}

void TFormVennicort02::ButtonPrintOutClick(TObject* Sender) {
  WithPdfAdvice([this] { PrintWithPanelHidden(Printer(), paOpen, [this] { Print(); }); });
  Renew(Sender);
}

void TFormVennicort02::PrintWholeSheet(TPrinter& printer) {
  PrintWithPanelHidden(printer, paAsBefore, [&] {
    TPrintJob job(printer, kSheetMarginMillimetres);
    job.PrintFormContent(*this, kSheetWidth, kSheetHeight);
    job.End();
  });
  Renew(this);
}

void TFormVennicort02::SaveSheetAsPdf(const std::string& path) {
  TPrinter file;
  file.SetOutputFile(path);
  PrintWholeSheet(file);
}

void TFormVennicort02::ButtonPrinterSetupClick(TObject*) {
  WithPdfAdvice([this] { PrinterSetupDialog1->Execute(); });
}
