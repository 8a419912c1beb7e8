/*
 * Opens Qt's folder dialog over the given window; Qt reports a cancel as an empty string, which
 * becomes nullopt here.
 */
#include "ChooseFolder.h"

#include <QFileDialog>

#include "Form.h"
#include "QtConvert.h"

std::optional<std::string> ChooseFolder(const TForm& over, const std::string& title, const std::string& start) {
  const QString folder = QFileDialog::getExistingDirectory(over.Widget(), ToQString(title), ToQString(start));
  if (folder.isEmpty()) return std::nullopt;
  return FromQString(folder);
}
