#pragma once

#include <QImage>
#include <string>

// What poppler's tools read from a PDF file.
struct PdfFile {
  explicit PdfFile(std::string path) : Path(std::move(path)) {}
  std::string Info(const std::string& field) const;  // pdfinfo, e.g. "Pages"
  std::string Text(int page = 0) const;              // pdftotext -layout; 0: every page
  int ImageCount() const;                            // pdfimages -list
  QImage Page(int dpi, int page = 1) const;          // pdftoppm

  std::string Path;
};

// Runs a command without a shell; its standard output, and its exit code.
std::string Capture(const std::vector<std::string>& command, int* exitCode = nullptr);
