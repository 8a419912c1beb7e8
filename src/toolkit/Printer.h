#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class QPrinter;

enum TPrinterOrientation : unsigned char { poPortrait, poLandscape };

// A printing failure, reported by the application's standard error box in the window's
// words, and on the command line in English.
class EPrinter : public std::runtime_error {
 public:
  EPrinter(const std::string& message, std::string inEnglish)
      : std::runtime_error(message), FInEnglish(std::move(inEnglish)) {}
  const std::string& InEnglish() const { return FInEnglish; }

 private:
  std::string FInEnglish;
};

// No printer is installed at all.
class ENoPrinter : public EPrinter {
 public:
  ENoPrinter();
};

// The application's printer: the current printer with its device settings, the job title
// and the orientation. Until the user chooses one it is the system's default printer.
// The printer device is made when first needed: Qt's printer loads the print system's
// plugin, and with it CUPS and some twenty libraries, which a PDF file set on a printer
// that had no device yet does without (its jobs are written by a PDF writer).
class TPrinter {
 public:
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation orientation);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }
  QPrinter& Device() { return MadeDevice(); }
  // True when jobs are written into the PDF file by a PDF writer, without the device.
  bool WritesPdfAlone() const { return !FDevice && !FPdfFile.empty(); }
  // Makes the named queue the current printer; MakeReady reports it when unknown.
  void SetPrinterName(const std::string& name);
  // Makes the output an A4 PDF file at this path.
  void SetOutputFile(const std::string& path);

  // The current printer's name.
  std::string Name() const;
  // The printer a job would go to now: the current one, else the system's default;
  // empty when there is no printer at all.
  std::string NameOrDefault() const;
  // The PDF file chosen by the user; empty when printing goes to a printer.
  std::string OutputFile() const;
  // True when the output goes to a PDF file chosen by the user.
  bool PrintsToFile() const;
  // Makes sure a job can start: a PDF file, or a printer the spooler has; with no
  // current printer it takes the system's default. Qt itself would fall back to a
  // nameless PDF without a word. Throws EPrinter.
  void MakeReady();
  // Hands a finished job, written by the device into this file, to the current printer's
  // queue with the device's settings, as Qt itself would. Throws EPrinter when the
  // spooler refuses it.
  void Submit(const std::string& jobFile);

 private:
  QPrinter& MadeDevice() const;

  // Made on first use by queries too, which are const.
  mutable std::unique_ptr<QPrinter> FDevice;
  // The PDF file and the orientation while there is no device.
  std::string FPdfFile;
  TPrinterOrientation FPdfOrientation = poPortrait;
  std::string FTitle;
  std::string FRequestedName;
};

// The application object's printer, created on first use (TApplication::Printer).
TPrinter& Printer();
// Forgets it (TApplication::ReleasePrinter).
void ReleasePrinter();
