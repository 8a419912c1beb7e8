#include "Printer.h"

#include <QPrintDialog>
#include <QPrinter>

TPrinter::TPrinter() : FDevice(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

TPrinterOrientation TPrinter::Orientation() const {
  return FDevice->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  FDevice->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
}

TPrinter& Printer() {
  static TPrinter printer;
  return printer;
}

TPrinterSetupDialog::TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrinterSetupDialog::Execute() {
  QPrintDialog dialog(&Printer().Device());
  return dialog.exec() == QDialog::Accepted;
}
