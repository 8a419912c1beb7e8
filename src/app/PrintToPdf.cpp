/*
 * Clicks the form's print button with the shared printer pointed at a temporary PDF, then moves
 * that file to the asked path. A failure, whether from the click or the move, ends in one stderr
 * line and 1, with the temporary removed.
 */
#include "PrintToPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPrinter>
#include <iostream>

#include "Application.h"
#include "QtConvert.h"
#include "UnitVennicort03.h"

int PrintToPdf(const std::string& path) {
  const QString target = ToQString(path);
  const QFileInfo info(target);
  // Written beside the target and renamed when complete, so no partial file is left.
  const QString partial = info.dir().filePath("." + info.fileName() + ".partial");
  QPrinter& device = Printer().Device();
  device.setOutputFormat(QPrinter::PdfFormat);
  device.setOutputFileName(partial);
  device.setPageSize(QPageSize(QPageSize::A4));

  std::string failure;
  Application().OnException = [&failure](const std::string& message) { failure = message; };
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  FormVennicort02->ButtonPrintOut->Click();
  Application().OnException = nullptr;

  // QFile::rename does not overwrite, so an older target has to go first, but only once printing
  // has succeeded.
  if (failure.empty() && QFile::exists(target) && !QFile::remove(target))
    failure = "cannot replace " + path;
  if (failure.empty() && !QFile::rename(partial, target)) failure = "cannot write " + path;
  if (failure.empty()) return 0;
  QFile::remove(partial);
  const std::string partialName = FromQString(partial);
  // The message may name the temporary file, which the user did not ask for; the asked path is put
  // in its place.
  for (std::size_t at = failure.find(partialName); at != std::string::npos; at = failure.find(partialName))
    failure.replace(at, partialName.size(), path);
  std::cerr << "vennicort02: " << failure << '\n';
  return 1;
}
