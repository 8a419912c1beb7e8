/*
 * Prints a form as a single job.
 */
#include "Form.h"
#include "PrintJob.h"
#include "Printer.h"

void TForm::Print() { PrintTo(Printer()); }

void TForm::PrintTo(TPrinter& printer) {
  TPrintJob job(printer);
  job.PrintForm(*this);
  // Skipped when PrintForm throws.
  job.End();
}
