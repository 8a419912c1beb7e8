#include "Headless.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <iostream>

#include "Application.h"
#include "CommandLineSettings.h"
#include "QtConvert.h"
#include "UnitVennicort03.h"

namespace {

// Prints as asked; returns the failure's message, or an empty text.
std::string Print(const TCommandLine& commandLine) {
  std::string failure;
  Application().OnException = [&failure](const std::string& message) { failure = message; };
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  ApplySettings(*FormVennicort02, commandLine.Settings, std::cerr);
  if (commandLine.IsClassSet()) {
    try {
      FormVennicort02->PrintClassSet({commandLine.Sheets.value_or(1), commandLine.AnswerKey, commandLine.Seed});
    } catch (const std::exception& error) {
      failure = error.what();
    }
  } else {
    FormVennicort02->ButtonPrintOut->Click();
  }
  Application().OnException = nullptr;
  return failure;
}

int Report(std::string failure, const QString& hidden, const std::string& shown) {
  const std::string hiddenName = FromQString(hidden);
  if (!hiddenName.empty())
    for (std::size_t at = failure.find(hiddenName); at != std::string::npos; at = failure.find(hiddenName))
      failure.replace(at, hiddenName.size(), shown);
  std::cerr << "vennicort02: " << failure << '\n';
  return 1;
}

int PrintToPdf(const TCommandLine& commandLine) {
  const std::string& path = commandLine.PdfPath;
  const QString target = ToQString(path);
  const QFileInfo info(target);
  // Written beside the target and renamed when complete, so no partial file is left.
  const QString partial = info.dir().filePath("." + info.fileName() + ".partial");
  QPrinter& device = Printer().Device();
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(partial);
  device.setPageSize(QPageSize(QPageSize::A4));

  std::string failure = Print(commandLine);
  if (failure.empty() && QFile::exists(target) && !QFile::remove(target))
    failure = "cannot replace " + path;
  if (failure.empty() && !QFile::rename(partial, target)) failure = "cannot write " + path;
  if (failure.empty()) return 0;
  QFile::remove(partial);
  return Report(failure, partial, path);
}

int PrintThroughSpooler(const TCommandLine& commandLine) {
  if (!commandLine.PrinterName.empty()) Printer().SetPrinterName(commandLine.PrinterName);
  const std::string failure = Print(commandLine);
  return failure.empty() ? 0 : Report(failure, {}, {});
}

}  // namespace

int RunHeadless(const TCommandLine& commandLine) {
  return commandLine.Mode == TCommandLine::mPrintToPdf ? PrintToPdf(commandLine)
                                                       : PrintThroughSpooler(commandLine);
}
