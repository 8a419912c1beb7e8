#include "Application.h"

#include <QApplication>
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
  SetEventErrorSink(nullptr);
  FMainForm = nullptr;
  while (!FForms.empty()) FForms.pop_back();
  FPrinter.reset();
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
  if (translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);
  // A window laid out for a larger screen opens within this one, scrolling or scaling
  // its content, never with its edges beyond the screen's.
  FMainForm->KeepInWorkArea();
  FMainForm->Show();
  return QApplication::exec();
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
