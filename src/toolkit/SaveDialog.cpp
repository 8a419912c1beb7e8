#include "SaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "QtConvert.h"

bool TSaveDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(FTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter("PDF (*.pdf)");
  dialog.setDefaultSuffix("pdf");
  const QString proposed = ToQString(FFileName);
  const QDir folder = FFolder.empty() ? QDir::home() : QDir(ToQString(FFolder));
  dialog.selectFile(QDir::isAbsolutePath(proposed) ? proposed : folder.filePath(proposed));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const QString chosen = dialog.selectedFiles().constFirst();
  FFileName = FromQString(chosen);
  FFolder = FromQString(QFileInfo(chosen).absolutePath());
  return true;
}
