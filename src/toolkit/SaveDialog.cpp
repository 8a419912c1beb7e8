/*
 * Runs the modal save dialog from the stored title, suffix and proposed name, and keeps the chosen
 * path and its folder only when a file was chosen, so a cancel leaves both as they were.
 */
#include "SaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "QtConvert.h"

namespace {

// The user's documents folder where there is one, else the home folder.
QDir DocumentsFolder() {
  const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  return documents.exists() ? documents : QDir::home();
}

}  // namespace

bool TSaveDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(FTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QString suffix = ToQString(FSuffix);
  dialog.setNameFilter(suffix.toUpper() + " (*." + suffix + ")");
  dialog.setDefaultSuffix(suffix);
  const QString proposed = ToQString(FFileName);
  const QDir folder = FFolder.empty() ? DocumentsFolder() : QDir(ToQString(FFolder));
  // An absolute proposal, such as the path that an earlier Execute left in FFileName, is used
  // whole; a bare name is joined to the folder.
  dialog.selectFile(QDir::isAbsolutePath(proposed) ? proposed : folder.filePath(proposed));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  FFileName = FromQString(chosen);
  FFolder = FromQString(QFileInfo(chosen).absolutePath());
  return true;
}
