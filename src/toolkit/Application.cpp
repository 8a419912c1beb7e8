#include "Application.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTranslator>

#include "Form.h"
#include "Printer.h"
#include "QtConvert.h"

namespace {
int gHandlerDepth = 0;

class HandlerScope {
public:
  HandlerScope() { ++gHandlerDepth; }
  ~HandlerScope() { --gHandlerDepth; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};
}  // namespace

void FireEvent(const TNotifyEvent& event, TObject* sender) {
  if (!event) return;
  if (gHandlerDepth > 0) {
    HandlerScope scope;
    event(sender);
    return;
  }
  try {
    HandlerScope scope;
    event(sender);
  } catch (const std::exception& error) {
    Application().HandleException(error);
  } catch (...) {
    Application().HandleException(std::string("不明なエラーが発生しました。"));
  }
}

int TApplication::Run() {
  if (!FMainForm) return 0;
  // Qt's own dialogs (files, printers, progress) speak the program's language.
  QTranslator translator;
  if (translator.load("qtbase_ja", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QApplication::installTranslator(&translator);
  FMainForm->Show();
  return QApplication::exec();
}

void TApplication::HandleException(const std::exception& error) {
  HandleException(std::string(error.what()));
}

void TApplication::HandleException(const std::string& message) {
  if (OnException) {
    OnException(message);
    return;
  }
  QWidget* parent = FMainForm ? FMainForm->Widget() : nullptr;
  QMessageBox::critical(parent, parent ? parent->windowTitle() : QString(), ToQString(message));
}

void TApplication::Terminate() {
  delete FMainForm;
  FMainForm = nullptr;
  ReleasePrinter();
}

TApplication& Application() {
  static TApplication application;
  return application;
}
