#pragma once

#include <functional>
#include <memory>
#include <string>

#include "SaveDialog.h"

class TPrinter;
class TPrintJob;

// Where the results' pages go: to a printer that the teacher chooses in the system's print
// dialog, with the copies, or into a PDF file; with no printer at all, into a PDF file.
// The view's own printer, so that what the teacher chooses here leaves the sheets'
// printer as it was; it keeps the choice while the view is open.
class TResultsPrinter {
 public:
  TResultsPrinter();
  ~TResultsPrinter();
  TResultsPrinter(const TResultsPrinter&) = delete;
  TResultsPrinter& operator=(const TResultsPrinter&) = delete;

  using TPages = std::function<void(TPrintJob&)>;
  // Asks where to print, then prints the pages in portrait under the job's title; the PDF
  // file proposed is `fileName`. Says where they went ("プリンタ「A」に送りました。"),
  // or nothing when the teacher cancelled. Throws EPrinter.
  std::string Print(const std::string& title, const std::string& fileName, const TPages& pages);
  // The same into a PDF file that the teacher chooses.
  std::string SavePdf(const std::string& title, const std::string& fileName, const TPages& pages);

 private:
  std::string AskForPdf(const std::string& dialogTitle, const std::string& title, const std::string& fileName,
                        const TPages& pages);

  std::unique_ptr<TPrinter> FPrinter;
  TSaveDialog FSaveDialog;
};
