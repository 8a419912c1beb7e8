#pragma once

#include "Component.h"

// The system's printer-setup dialog over the application's printer.
class TPrinterSetupDialog : public TComponent {
 public:
  explicit TPrinterSetupDialog(TComponent* AOwner);
  // Runs the dialog modally; true when the user confirmed. Throws EPrinter when no
  // printer is installed.
  bool Execute();
};
