#include <QPainter>
#include <QPrinter>

#include "Form.h"
#include "Printer.h"
#include "QtConvert.h"
#include "Types.h"

namespace {

struct TPrintSize {
  int Width;
  int Height;
};

// Fits the image into the printable area with its proportions: the full height if that
// is narrow enough, else the full width.
TPrintSize PrintToFit(int imageWidth, int imageHeight, int pageWidth, int pageHeight) {
  const int width = MulDiv(imageWidth, pageHeight, imageHeight);
  if (width < pageWidth) return {width, pageHeight};
  return {pageWidth, MulDiv(imageHeight, pageWidth, imageWidth)};
}

}  // namespace

void TForm::Print() {
  TPrinter& printer = Printer();
  printer.CheckReady();
  QPrinter& device = printer.Device();
  device.setDocName(ToQString(printer.Title()));
  device.setFullPage(false);
  QPainter painter;
  if (!painter.begin(&device)) {
    if (printer.PrintsToFile())
      throw EPrinter("ファイル「" + FromQString(device.outputFileName()) + "」に書き込めません。");
    throw EPrinter("印刷を開始できません。");
  }
  const int width = ClientWidth(), height = ClientHeight();
  if (width > 0 && height > 0) {
    if (FPrintScale == poPrintToFit) {
      const TPrintSize size = PrintToFit(width, height, device.width(), device.height());
      painter.scale(static_cast<double>(size.Width) / width, static_cast<double>(size.Height) / height);
    } else if (FPrintScale == poProportional) {
      painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
    }
    PaintClientArea(painter);
  }
  if (!painter.end()) throw EPrinter("印刷を終了できません。");
  printer.CheckSubmitted();
}
