/*
 * Keeps a file-level pointer to the one application object: the constructor sets it, the
 * destructor clears it, and the free functions reach the object through it. Forms passed to Adopt
 * belong to the object from then on, and the first becomes the main window. Messages from the
 * event sink end in HandleException, which prefers OnException to the message box. The printer is
 * made on the first request, and anew after a release.
 */
#include "Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <csignal>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>
#include <stdexcept>

#include "Events.h"
#include "Form.h"
#include "Printer.h"
#include "QtConvert.h"

namespace {
TApplication* gApplication = nullptr;
}  // namespace

TApplication::TApplication() {
  if (gApplication) throw std::logic_error("a second application object");
  gApplication = this;
  SetEventErrorSink([this](const std::string& message) { HandleException(message); });
}

TApplication::~TApplication() {
  // The sink holds `this`, so it is taken back before anything here is torn down.
  SetEventErrorSink(nullptr);
  FMainForm = nullptr;
  while (!FForms.empty()) FForms.pop_back();
  FPrinter.reset();
  // Cleared last: a form's destructor that calls Printer() goes through Application(), which
  // throws once this is null.
  gApplication = nullptr;
}

void TApplication::Adopt(TForm* form) {
  FForms.emplace_back(form);
  if (!FMainForm) FMainForm = form;
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  // Qt's own dialogs (files, printers, progress) speak the program's language.
  QTranslator translator;
  // The translator is a local that lives until exec returns, so it covers the whole event loop.
  if (translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);
  // A window laid out for a larger screen opens within this one, scrolling or scaling
  // its content, never with its edges beyond the screen's.
  FMainForm->KeepInWorkArea();
  FMainForm->Show();
  return QApplication::exec();
}

namespace {

// A signal's handler may only write: the byte wakes the event loop, which ends.
int gSignalPipe[2] = {-1, -1};
void NoteSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(gSignalPipe[1], &byte, 1);
}

}  // namespace

int TApplication::RunUntilTerminated() {
  // Non-blocking, so that the write inside the signal handler cannot stall on a full pipe.
  if (gSignalPipe[0] < 0 && pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return 1;
  QSocketNotifier notifier(gSignalPipe[0], QSocketNotifier::Read);
  QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::quit(); });
  struct sigaction action {};
  action.sa_handler = NoteSignal;
  sigemptyset(&action.sa_mask);
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  QApplication::exec();
  // With the default action back, a signal that arrives after the loop ends the process.
  action.sa_handler = SIG_DFL;
  for (int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
  return 0;
}

void TApplication::HandleException(const std::string& message) {
  if (OnException) {
    OnException(message);
    return;
  }
  QWidget* parent = FMainForm ? FMainForm->Widget() : nullptr;
  QMessageBox::critical(parent, parent ? parent->windowTitle() : QString(), ToQString(message));
}

void TApplication::UseLayoutFaceAsDefault() { QApplication::setFont(ToQFont(TFont())); }

TPrinter& TApplication::Printer() {
  if (!FPrinter) FPrinter = std::make_unique<TPrinter>();
  return *FPrinter;
}

void TApplication::ReleasePrinter() { FPrinter.reset(); }

TApplication& Application() {
  if (!gApplication) throw std::logic_error("no application object");
  return *gApplication;
}

TPrinter& Printer() { return Application().Printer(); }

void ReleasePrinter() { Application().ReleasePrinter(); }
