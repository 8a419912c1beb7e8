#include "PrintJob.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>

#include "Form.h"
#include "PaintedControl.h"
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

void PaintOverlay(QPainter& painter, const std::function<void(TCanvas&)>& overlay) {
  if (!overlay) return;
  TPainterSurface surface(painter);
  TCanvas canvas;
  canvas.SetSurface(&surface);
  overlay(canvas);
}

QString TargetOf(TPrinter& printer) {
  return printer.WritesPdfAlone() ? ToQString(printer.OutputFile()) : printer.Device().outputFileName();
}

}  // namespace

// The job is written into a file of its own first and handed over only when complete:
// Qt can neither abandon a spooler job once begun nor undo a half-written PDF. A PDF is
// staged beside its target and renamed over it; a spooler job goes through a private
// folder (a name without ".pdf", so that Qt keeps the printer's own engine and settings).
struct TPrintJob::TState {
  explicit TState(TPrinter& printer) : Printer(printer), Target(TargetOf(printer)) {}
  ~TState() {
    PageSurface.reset();
    if (Painter.isActive()) Painter.end();
    if (Staged.isEmpty()) return;
    if (!Target.isEmpty()) QFile::remove(Staged);
    if (!Writer) Printer.Device().setOutputFileName(Target);
  }
  TPrinter& Printer;
  const QString Target;  // the PDF asked for; empty for the spooler
  std::unique_ptr<QTemporaryDir> SpoolFolder;
  QString Staged;
  // The page device: the printer's, or a PDF writer for a printer that has none.
  std::unique_ptr<QPdfWriter> Writer;
  QPagedPaintDevice* Device = nullptr;
  QPainter Painter;
  std::unique_ptr<TPainterSurface> PageSurface;
  TCanvas Canvas;
};

namespace {
EPrinter CannotWrite(const QString& path) {
  return EPrinter("ファイル「" + FromQString(path) + "」に書き込めません。",
                  "cannot write the file \"" + FromQString(path) + "\"");
}
}  // namespace

TPrintJob::TPrintJob(TPrinter& printer, double marginMillimetres)
    : FState(std::make_unique<TState>(printer)) {
  printer.MakeReady();
  TState& state = *FState;
  if (state.Target.isEmpty()) {
    state.SpoolFolder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/" +
                                                        QCoreApplication::applicationName() + "-XXXXXX");
    if (!state.SpoolFolder->isValid()) throw EPrinter("印刷を開始できません。", "printing cannot start");
    state.Staged = state.SpoolFolder->filePath("job");
  } else {
    const QFileInfo target(state.Target);
    state.Staged = target.dir().filePath("." + target.fileName() + ".partial");
  }
  if (printer.WritesPdfAlone()) {
    // As the printer device would write it: A4 at its high resolution.
    state.Writer = std::make_unique<QPdfWriter>(state.Staged);
    state.Writer->setResolution(1200);
    state.Writer->setTitle(ToQString(printer.Title()));
    state.Writer->setPageSize(QPageSize(QPageSize::A4));
    state.Writer->setPageOrientation(printer.Orientation() == poLandscape ? QPageLayout::Landscape
                                                                          : QPageLayout::Portrait);
    state.Device = state.Writer.get();
  } else {
    QPrinter& device = printer.Device();
    device.setOutputFileName(state.Staged);
    device.setDocName(ToQString(printer.Title()));
    device.setFullPage(false);
    state.Device = &device;
  }
  QPagedPaintDevice& device = *state.Device;
  if (marginMillimetres >= 0) {
    const QMarginsF margins(marginMillimetres, marginMillimetres, marginMillimetres, marginMillimetres);
    device.setPageMargins(margins, QPageLayout::Millimeter);
  }
  if (!state.Painter.begin(&device)) {
    if (!state.Target.isEmpty()) throw CannotWrite(state.Target);
    throw EPrinter("印刷を開始できません。", "printing cannot start");
  }
  // The page canvas draws in 96-per-inch units; a form brings its own scale.
  FState->Painter.scale(device.logicalDpiX() / 96.0, device.logicalDpiY() / 96.0);
  FState->PageSurface = std::make_unique<TPainterSurface>(FState->Painter);
  FState->Canvas.SetSurface(FState->PageSurface.get());
}

TPrintJob::~TPrintJob() = default;

void TPrintJob::NewPage() {
  FState->PageSurface->Flush();
  if (!FState->Device->newPage())
    throw EPrinter("次のページを印刷できません。", "the next page cannot be printed");
}

void TPrintJob::PrintForm(const TForm& form, const std::function<void(TCanvas&)>& overlay) {
  QPainter& painter = FState->Painter;
  const QPagedPaintDevice& device = *FState->Device;
  const int width = form.ClientWidth(), height = form.ClientHeight();
  FState->PageSurface->Flush();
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
  PaintOverlay(painter, overlay);
  painter.restore();
}

void TPrintJob::PrintFormContent(const TForm& form, int width, int height,
                                 const std::function<void(TCanvas&)>& overlay) {
  QPainter& painter = FState->Painter;
  const QPagedPaintDevice& device = *FState->Device;
  FState->PageSurface->Flush();
  if (width <= 0 || height <= 0) return;
  const TPrintSize size = PrintToFit(width, height, device.width(), device.height());
  painter.save();
  painter.resetTransform();
  painter.translate((device.width() - size.Width) / 2, (device.height() - size.Height) / 2);
  painter.scale(static_cast<double>(size.Width) / width, static_cast<double>(size.Height) / height);
  form.PaintContent(painter, width, height);
  PaintOverlay(painter, overlay);
  painter.restore();
}

void TPrintJob::PrintControl(TPaintedControl& control, int left, int top, double scale) {
  QPainter& painter = FState->Painter;
  FState->PageSurface->Flush();
  painter.save();
  painter.translate(left, top);
  painter.scale(scale, scale);
  painter.setClipRect(0, 0, control.Width(), control.Height(), Qt::IntersectClip);
  control.PaintWith(painter);
  painter.restore();
}

TCanvas& TPrintJob::PageCanvas() { return FState->Canvas; }

int TPrintJob::PageWidth() const {
  const QPagedPaintDevice& device = *FState->Device;
  return MulDiv(device.width(), 96, device.logicalDpiX());
}

int TPrintJob::PageHeight() const {
  const QPagedPaintDevice& device = *FState->Device;
  return MulDiv(device.height(), 96, device.logicalDpiY());
}

void TPrintJob::End() {
  TState& state = *FState;
  state.PageSurface->Flush();
  if (!state.Painter.end()) {
    if (!state.Target.isEmpty()) throw CannotWrite(state.Target);
    throw EPrinter("印刷を終了できません。", "printing cannot be finished");
  }
  if (state.Target.isEmpty()) {
    state.Printer.Submit(FromQString(state.Staged));
    return;
  }
  // rename(2) replaces an existing file in one step.
  if (std::rename(QFile::encodeName(state.Staged).constData(), QFile::encodeName(state.Target).constData()) !=
      0)
    throw CannotWrite(state.Target);
}
