/*
 * Builds a modal message box with a single button and blocks in exec until it is closed.
 */
#include "Tell.h"

#include <QMessageBox>

#include "ForFingers.h"
#include "Form.h"
#include "FramedButton.h"
#include "MessageLines.h"
#include "QtConvert.h"

void Tell(const TForm& over, const std::string& message, const std::string& close) {
  QMessageBox box(QMessageBox::Information, over.Widget()->windowTitle(), QString(), QMessageBox::NoButton,
                  over.Widget());
  SizeForFingers(box);
  SetMessageLines(box, message);
  // The box takes ownership of the button when it is added, hence the bare new.
  auto* button = new FramedButton(ToQString(close));
  box.addButton(button, QMessageBox::AcceptRole);
  box.setDefaultButton(button);
  box.setEscapeButton(button);
  box.exec();
}
