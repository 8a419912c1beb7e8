#include "Form.h"
#include "PrintJob.h"
#include "Printer.h"

void TForm::Print() {
  TPrintJob job(Printer());
  job.PrintForm(*this);
  job.End();
}
