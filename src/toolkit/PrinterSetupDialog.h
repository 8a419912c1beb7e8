#pragma once

#include "Component.h"

class TPrinter;

// The system's printer-setup dialog: the printer, the copies, the pages and the paper.
class TPrinterSetupDialog : public TComponent {
 public:
  explicit TPrinterSetupDialog(TComponent* AOwner);
  // Runs the dialog modally over the application's printer, or over another one (a
  // window's own, whose choices leave the sheets' printer as it is); true when the user
  // confirmed. Throws EPrinter when no printer is installed.
  bool Execute();
  bool Execute(TPrinter& printer);
};
