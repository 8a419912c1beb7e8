#include <QApplication>
#include <QIcon>
#include <iostream>
#include <stdexcept>

#include "Application.h"
#include "CommandLine.h"
#include "CommandLineSettings.h"
#include "Headless.h"
#include "SheetWindows.h"
#include "UnitPractice.h"
#include "UnitVennicort03.h"

namespace {

// On the command line only the program's own lines may reach stderr.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

TFormVennicort02& CreateSheet() {
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  BindSheetWindows(*FormVennicort02);
  return *FormVennicort02;
}

int RunWindow(const TCommandLine& commandLine) {
  ApplySettings(CreateSheet(), commandLine.Settings, std::cerr);
  return Application().Run();
}

// The practice window alone, with the sheet's settings as the command line gives them.
int RunPractice(const TCommandLine& commandLine) {
  TFormVennicort02& sheet = CreateSheet();
  ApplySettings(sheet, commandLine.Settings, std::cerr);
  // A seed gives every pupil the same rounds, one after another.
  if (commandLine.Seed) RandomClock = [next = *commandLine.Seed]() mutable { return next++; };
  TFormPractice& practice = OpenPractice(sheet);
  practice.RadioGroupExercise->SetItemIndex(commandLine.Exercise);
  Application().SetMainForm(&practice);
  return Application().Run();
}

}  // namespace

int main(int argc, char** argv) {
  TCommandLine commandLine;
  try {
    commandLine = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& error) {
    std::cerr << "vennicort02: " << error.what() << " (see vennicort02 --help)\n";
    return 2;
  }
  if (commandLine.Mode == TCommandLine::mHelp) {
    std::cout << UsageText();
    return 0;
  }
  if (commandLine.Mode == TCommandLine::mVersion) {
    std::cout << "vennicort02 " << VENNICORT_VERSION << '\n';
    return 0;
  }
  const bool headless =
      commandLine.Mode == TCommandLine::mPrintToPdf || commandLine.Mode == TCommandLine::mPrint;
  // Printing needs no display, whatever this machine has.
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtMessages);
  }
  QApplication qtApplication(argc, argv);
  qtApplication.setWindowIcon(QIcon(":/vennicort02.png"));
  TApplication application;
  if (headless) return RunHeadless(commandLine);
  return commandLine.Mode == TCommandLine::mPractice ? RunPractice(commandLine) : RunWindow(commandLine);
}
