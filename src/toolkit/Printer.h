#pragma once

#include <memory>
#include <string>

#include "Component.h"

class QPrinter;

enum TPrinterOrientation : unsigned char { poPortrait, poLandscape };

// The application's printer: the current printer with its device settings, the job title
// and the orientation; created on first use and kept for the rest of the run.
class TPrinter {
public:
  TPrinter();
  ~TPrinter();
  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation orientation);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& title) { FTitle = title; }
  QPrinter& Device() { return *FDevice; }

private:
  std::unique_ptr<QPrinter> FDevice;
  std::string FTitle;
};

TPrinter& Printer();

// The system's printer-setup dialog over the application's printer.
class TPrinterSetupDialog : public TComponent {
public:
  explicit TPrinterSetupDialog(TComponent* AOwner);
  // Runs the dialog modally; true when the user confirmed.
  bool Execute();
};
