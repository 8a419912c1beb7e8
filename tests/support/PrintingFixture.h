#pragma once

#include <QPrinter>
#include <QTemporaryDir>

#include "CupsDaemon.h"
#include "PdfFile.h"
#include "WorksheetFixture.h"

// The worksheet with a fresh application printer, as at a program's start.
class PrintingFixture : public WorksheetFixture {
 public:
  PrintingFixture() { ReleasePrinter(); }
  ~PrintingFixture() override { ReleasePrinter(); }

  void PrintToFile(const QString& path) {
    Printer().Device().setOutputFormat(QPrinter::PdfFormat);
    Printer().Device().setOutputFileName(path);
  }
  // A spooler with the test queue as the default printer.
  void StartSpoolerWithQueue() {
    Daemon().Start();
    Daemon().AddQueue();
  }

  QTemporaryDir Folder;
};
