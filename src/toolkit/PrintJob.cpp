#include "PrintJob.h"

#include <QPainter>
#include <QPrinter>

#include "Form.h"
#include "PainterSurface.h"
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

struct TPrintJob::TState {
  explicit TState(TPrinter& printer) : Printer(printer) {}
  TPrinter& Printer;
  QPainter Painter;
  std::unique_ptr<TPainterSurface> PageSurface;
  TCanvas Canvas;
  bool Ended = false;
};

TPrintJob::TPrintJob(TPrinter& printer) : FState(std::make_unique<TState>(printer)) {
  printer.CheckReady();
  QPrinter& device = printer.Device();
  device.setDocName(ToQString(printer.Title()));
  device.setFullPage(false);
  if (!FState->Painter.begin(&device)) {
    if (printer.PrintsToFile())
      throw EPrinter("ファイル「" + FromQString(device.outputFileName()) + "」に書き込めません。");
    throw EPrinter("印刷を開始できません。");
  }
  // The page canvas draws in 96-per-inch units; a form brings its own scale.
  FState->Painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
  FState->PageSurface = std::make_unique<TPainterSurface>(FState->Painter);
  FState->Canvas.SetSurface(FState->PageSurface.get());
}

TPrintJob::~TPrintJob() {
  if (FState->Ended) return;
  FState->Printer.Device().abort();
  if (FState->Painter.isActive()) FState->Painter.end();
}

void TPrintJob::NewPage() {
  if (!FState->Printer.Device().newPage()) throw EPrinter("次のページを印刷できません。");
}

void TPrintJob::PrintForm(const TForm& form, const std::function<void(TCanvas&)>& overlay) {
  QPainter& painter = FState->Painter;
  const QPrinter& device = FState->Printer.Device();
  const int width = form.ClientWidth(), height = form.ClientHeight();
  if (width <= 0 || height <= 0) return;
  painter.save();
  painter.resetTransform();
  if (form.PrintScale() == poPrintToFit) {
    const TPrintSize size = PrintToFit(width, height, device.width(), device.height());
    painter.scale(static_cast<double>(size.Width) / width, static_cast<double>(size.Height) / height);
  } else if (form.PrintScale() == poProportional) {
    painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
  }
  form.PaintClientArea(painter);
  if (overlay) {
    TPainterSurface surface(painter);
    TCanvas canvas;
    canvas.SetSurface(&surface);
    overlay(canvas);
  }
  painter.restore();
}

TCanvas& TPrintJob::PageCanvas() { return FState->Canvas; }

int TPrintJob::PageWidth() const {
  const QPrinter& device = FState->Printer.Device();
  return MulDiv(device.width(), 96, device.logicalDpiX());
}

int TPrintJob::PageHeight() const {
  const QPrinter& device = FState->Printer.Device();
  return MulDiv(device.height(), 96, device.logicalDpiY());
}

void TPrintJob::End() {
  FState->Ended = true;
  if (!FState->Painter.end()) throw EPrinter("印刷を終了できません。");
  FState->Printer.CheckSubmitted();
}
