/*
 * Runs one print job without showing the form and turns its outcome into an exit code. Both routes
 * first set up the shared Printer(), then go through PrintAndTellFailure, which creates the form,
 * applies the settings and prints. The text it returns is empty on success; otherwise Report makes
 * it a line on stderr and 1.
 */
#include "Headless.h"

#include <iostream>

#include "Application.h"
#include "CommandLineSettings.h"
#include "UnitVennicort03.h"

namespace {

// Prints as asked; returns the failure's message, or an empty text.
std::string PrintAndTellFailure(const TCommandLine& commandLine) {
  std::string failure;
  // Installed before the form exists, so a message raised while the settings are applied also
  // fails the run. It writes to a local, hence the reset before returning.
  Application().OnException = [&failure](const std::string& message) { failure = message; };
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  ApplySettings(*FormVennicort02, commandLine.Settings, std::cerr);
  if (commandLine.Exercise == exRead) WarnOfReadingsBetweenLines(*FormVennicort02, std::cerr);
  try {
    if (commandLine.IsClassSet()) {
      TFormVennicort02::TClassSet classSet;
      // A key or a seed alone also comes this way and means one sheet.
      classSet.Sheets = commandLine.Sheets.value_or(1);
      classSet.AnswerKey = commandLine.AnswerKey;
      classSet.Seed = commandLine.Seed;
      classSet.Exercise = commandLine.Exercise;
      classSet.Weather = commandLine.Weather;
      FormVennicort02->PrintClassSet(classSet);
    } else {
      FormVennicort02->PrintWholeSheet(Printer());
    }
  } catch (const EPrinter& error) {
    failure = error.InEnglish();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  Application().OnException = nullptr;
  return failure;
}

int Report(const std::string& failure) {
  if (failure.empty()) return 0;
  std::cerr << "vennicort02: " << failure << '\n';
  return 1;
}

int PrintToPdf(const TCommandLine& commandLine) {
  Printer().SetOutputFile(commandLine.PdfPath);
  return Report(PrintAndTellFailure(commandLine));
}

int PrintThroughSpooler(const TCommandLine& commandLine) {
  if (!commandLine.PrinterName.empty()) Printer().SetPrinterName(commandLine.PrinterName);
  return Report(PrintAndTellFailure(commandLine));
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine) {
  return commandLine.Mode == TCommandLine::mPrintToPdf ? PrintToPdf(commandLine)
                                                       : PrintThroughSpooler(commandLine);
}
