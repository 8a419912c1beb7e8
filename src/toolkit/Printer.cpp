#include "Printer.h"

#include <cups/cups.h>

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "QtConvert.h"

namespace {
std::unique_ptr<TPrinter> gPrinter;

const char* const kNoPrinter = "プリンタがインストールされていません。";

std::string Quoted(const QString& name) { return "「" + FromQString(name) + "」"; }
}  // namespace

TPrinter::TPrinter() : FDevice(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

TPrinter::~TPrinter() = default;

TPrinterOrientation TPrinter::Orientation() const {
  return FDevice->pageLayout().orientation() == QPageLayout::Landscape ? poLandscape : poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation orientation) {
  FDevice->setPageOrientation(orientation == poLandscape ? QPageLayout::Landscape
                                                          : QPageLayout::Portrait);
}

void TPrinter::SetPrinterName(const std::string& name) {
  FRequestedName = name;
  const QPageLayout layout = FDevice->pageLayout();
  FDevice->setPrinterName(ToQString(name));
  FDevice->setPageOrientation(layout.orientation());
}

bool TPrinter::PrintsToFile() const {
  return FDevice->outputFormat() == QPrinter::PdfFormat && !FDevice->outputFileName().isEmpty();
}

void TPrinter::CheckReady() {
  if (PrintsToFile()) return;
  // Qt turns an unknown name into PDF output without a word.
  if (!FRequestedName.empty() && QPrinterInfo::printerInfo(ToQString(FRequestedName)).isNull())
    throw EPrinter("プリンタ" + Quoted(ToQString(FRequestedName)) + "が見つかりません。");
  const QString name = FDevice->printerName();
  if (FDevice->outputFormat() == QPrinter::NativeFormat && !name.isEmpty()) {
    if (QPrinterInfo::printerInfo(name).isNull())
      throw EPrinter("プリンタ" + Quoted(name) + "が見つかりません。");
    return;
  }
  // No printer was current when the printer object was made: take today's default.
  const QString fallback = QPrinterInfo::defaultPrinterName();
  if (fallback.isEmpty()) throw EPrinter(kNoPrinter);
  const QPageLayout layout = FDevice->pageLayout();
  FDevice->setPrinterName(fallback);
  FDevice->setPageOrientation(layout.orientation());
  if (FDevice->outputFormat() != QPrinter::NativeFormat) throw EPrinter(kNoPrinter);
}

void TPrinter::CheckSubmitted() const {
  if (FDevice->outputFormat() != QPrinter::NativeFormat) return;
  const ipp_status_t status = cupsLastError();
  if (status < IPP_STATUS_ERROR_BAD_REQUEST) return;
  throw EPrinter("プリンタ" + Quoted(FDevice->printerName()) + "が印刷を受け付けませんでした。(" +
                 std::string(cupsLastErrorString()) + ")");
}

TPrinter& Printer() {
  if (!gPrinter) gPrinter = std::make_unique<TPrinter>();
  return *gPrinter;
}

void ReleasePrinter() { gPrinter.reset(); }

TPrinterSetupDialog::TPrinterSetupDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TPrinterSetupDialog::Execute() {
  if (QPrinterInfo::availablePrinters().isEmpty()) throw EPrinter(kNoPrinter);
  TPrinter& printer = Printer();
  if (!printer.PrintsToFile()) printer.CheckReady();
  QPrintDialog dialog(&printer.Device());
  return dialog.exec() == QDialog::Accepted;
}
