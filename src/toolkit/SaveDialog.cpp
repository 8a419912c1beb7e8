#include "SaveDialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

#include "QtConvert.h"

bool TSaveDialog::Execute() {
  QFileDialog dialog(QApplication::activeWindow(), ToQString(FTitle));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilter("PDF (*.pdf)");
  dialog.setDefaultSuffix("pdf");
  const QString proposed = ToQString(FFileName);
  dialog.selectFile(QDir::isAbsolutePath(proposed) ? proposed : QDir::home().filePath(proposed));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  FFileName = FromQString(dialog.selectedFiles().constFirst());
  return true;
}
