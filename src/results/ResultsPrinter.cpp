/*
 * Prints pages drawn by the caller's function, on a chosen printer or into a PDF file, and answers
 * with a sentence for the teacher. Both ways end in PrintPortrait; a cancelled dialog gives an
 * empty string and prints nothing.
 */
#include "ResultsPrinter.h"

#include <filesystem>

#include "PrintJob.h"
#include "Printer.h"
#include "PrinterSetupDialog.h"

namespace {

constexpr double kPageMarginMillimetres = 10;

void PrintPortrait(TPrinter& printer, const std::string& title, const TResultsPrinter::TPages& pages) {
  printer.SetOrientation(poPortrait);
  printer.SetTitle(title);
  TPrintJob job(printer, kPageMarginMillimetres);
  pages(job);
  job.End();
}

std::string SavedText(const std::string& path) {
  return "「" + std::filesystem::path(path).filename().string() + "」に保存しました。";
}

}  // namespace

TResultsPrinter::TResultsPrinter() : FSaveDialog(nullptr) {}

// Defined here because unique_ptr needs the whole TPrinter to delete it, and the header only
// declares it.
TResultsPrinter::~TResultsPrinter() = default;

std::string TResultsPrinter::Print(const std::string& title, const std::string& fileName, const TPages& pages) {
  if (!FPrinter) FPrinter = std::make_unique<TPrinter>();
  TPrinterSetupDialog dialog(nullptr);
  try {
    // The try covers the dialog alone, so an error while printing reaches the caller instead of
    // opening the PDF dialog.
    if (!dialog.Execute(*FPrinter)) return {};
  } catch (const ENoPrinter&) {
    return AskForPdf("プリンタがないので、PDFに保存します", title, fileName, pages);
  }
  PrintPortrait(*FPrinter, title, pages);
  return FPrinter->PrintsToFile() ? SavedText(FPrinter->OutputFile())
                                  : "プリンタ「" + FPrinter->Name() + "」に送りました。";
}

std::string TResultsPrinter::SavePdf(const std::string& title, const std::string& fileName, const TPages& pages) {
  return AskForPdf("PDFに保存", title, fileName, pages);
}

std::string TResultsPrinter::AskForPdf(const std::string& dialogTitle, const std::string& title,
                                       const std::string& fileName, const TPages& pages) {
  FSaveDialog.SetTitle(dialogTitle);
  FSaveDialog.SetFileName(fileName);
  if (!FSaveDialog.Execute()) return {};
  // A printer for this one file, so that FPrinter keeps the teacher's choice.
  TPrinter file;
  file.SetOutputFile(FSaveDialog.FileName());
  PrintPortrait(file, title, pages);
  return SavedText(FSaveDialog.FileName());
}
