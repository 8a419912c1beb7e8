/*
 * Runs Qt's print dialog on the printer's own device, which therefore holds the confirmed choices.
 */
#include "PrinterSetupDialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "Printer.h"

TPrinterSetupDialog::TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrinterSetupDialog::Execute() { return Execute(Printer()); }

bool TPrinterSetupDialog::Execute(TPrinter& printer) {
  if (QPrinterInfo::availablePrinters().isEmpty()) throw ENoPrinter();
  // Settles on a printer the system knows, or throws, before the dialog opens.
  if (!printer.PrintsToFile()) printer.MakeReady();
  QPrintDialog dialog(&printer.Device());
  return dialog.exec() == QDialog::Accepted;
}
