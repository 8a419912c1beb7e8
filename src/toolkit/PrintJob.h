#pragma once

#include <functional>
#include <memory>

#include "Canvas.h"

class TForm;
class TPaintedControl;
class TPrinter;

// One job on a printer, page after page. A page holds the client area of a form, fitted
// by the form's PrintScale, or text drawn on the page canvas, whose units are pixels at
// 96 per inch from the printable area's top-left corner. Throws EPrinter when the job
// cannot start or end; a job not ended is abandoned, and nothing of it is printed.
class TPrintJob {
 public:
  // A margin of zero or more millimetres is kept white on every side of the page, as far
  // as the printer allows, for this job only; a negative one leaves the printer's own.
  explicit TPrintJob(TPrinter& printer, double marginMillimetres = -1);
  ~TPrintJob();
  TPrintJob(const TPrintJob&) = delete;
  TPrintJob& operator=(const TPrintJob&) = delete;

  // Starts the next page; the first page is started with the job.
  void NewPage();
  // Prints the form's client area on the current page. The overlay draws on it in the
  // form's client coordinates, scaled with it.
  void PrintForm(const TForm& form, const std::function<void(TCanvas&)>& overlay = {});
  // Prints the form's content from its top-left corner, width by height client pixels,
  // on the current page: fitted into the printable area with its proportions and
  // centred, the same whatever the window shows. The overlay draws as in PrintForm.
  void PrintFormContent(const TForm& form, int width, int height,
                        const std::function<void(TCanvas&)>& overlay = {});
  // Paints a control through its own painting on the current page, its top-left corner
  // at (left, top) of the page canvas, scaled.
  void PrintControl(TPaintedControl& control, int left, int top, double scale);
  // The current page in 96-per-inch units.
  TCanvas& PageCanvas();
  int PageWidth() const;
  int PageHeight() const;

  // Ends the job and hands it to the spooler or the file.
  void End();

 private:
  struct TState;
  std::unique_ptr<TState> FState;
};
