/*
 * Runs a modal open dialog over the given window and returns the path of the one existing file
 * picked.
 */
#include "ChooseFile.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#include "Form.h"
#include "QtConvert.h"

std::optional<std::string> ChooseFile(const TForm& over, const std::string& title,
                                      const std::string& filter) {
  QFileDialog dialog(over.Widget(), ToQString(title));
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilter(ToQString(filter));
  // Where a browser leaves what the school's system gave.
  const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
  // The location is only a path and the folder may be missing; the dialog then opens in the home
  // directory.
  dialog.setDirectory(QDir(downloads).exists() ? downloads : QDir::homePath());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return FromQString(dialog.selectedFiles().constFirst());
}
