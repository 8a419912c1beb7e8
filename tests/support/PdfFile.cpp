/*
 * Runs poppler's command-line tools as child processes and turns their output into values a test
 * can compare. PdfFile's methods pass their command lines through Capture and ask for no exit
 * code.
 */
#include "PdfFile.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <sstream>

// The first element names the program and the rest are its arguments, so the command must not be
// empty.
std::string Capture(const std::vector<std::string>& command, int* exitCode) {
  QProcess process;
  QStringList arguments;
  for (std::size_t i = 1; i < command.size(); ++i) arguments << QString::fromStdString(command[i]);
  process.start(QString::fromStdString(command[0]), arguments);
  process.waitForFinished(60000);
  if (exitCode) *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
  return process.readAllStandardOutput().toStdString();
}

std::string PdfFile::Info(const std::string& field) const {
  std::istringstream lines(Capture({"pdfinfo", Path}));
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(field + ":", 0) == 0) {
      // For "Pages:   3" the field has 5 characters, so the search starts at 6, just past the
      // colon.
      const std::size_t start = line.find_first_not_of(' ', field.size() + 1);
      return start == std::string::npos ? "" : line.substr(start);
    }
  return "";
}

std::string PdfFile::Text(int page) const {
  if (page == 0) return Capture({"pdftotext", "-layout", Path, "-"});
  const std::string number = std::to_string(page);
  return Capture({"pdftotext", "-layout", "-f", number, "-l", number, Path, "-"});
}

int PdfFile::ImageCount() const {
  std::istringstream lines(Capture({"pdfimages", "-list", Path}));
  int count = -2;  // two heading lines
  for (std::string line; std::getline(lines, line);) ++count;
  return count;
}

// With -singlefile the tool writes exactly prefix.png, with no page number added; the image is
// loaded before the temporary folder goes at the return.
QImage PdfFile::Page(int dpi, int page) const {
  QTemporaryDir dir;
  const std::string prefix = dir.filePath("page").toStdString();
  const std::string number = std::to_string(page);
  Capture({"pdftoppm", "-png", "-singlefile", "-f", number, "-l", number, "-r", std::to_string(dpi), Path,
           prefix});
  return QImage(QString::fromStdString(prefix + ".png"));
}
