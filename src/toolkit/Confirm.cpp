/*
 * Builds a modal question box with two buttons of its own, runs it until it is closed, and
 * compares the button that closed it with the first.
 */
#include "Confirm.h"

#include <QMessageBox>

#include "ForFingers.h"
#include "Form.h"
#include "FramedButton.h"
#include "MessageLines.h"
#include "QtConvert.h"

bool Confirm(const TForm& over, const std::string& question, const std::string& goOn,
             const std::string& stay) {
  QMessageBox box(QMessageBox::Question, over.Widget()->windowTitle(), QString(), QMessageBox::NoButton,
                  over.Widget());
  SizeForFingers(box);
  SetMessageLines(box, question);
  auto* yes = new FramedButton(ToQString(goOn));
  auto* no = new FramedButton(ToQString(stay));
  box.addButton(yes, QMessageBox::AcceptRole);
  box.addButton(no, QMessageBox::RejectRole);
  // Staying is the safe choice: Enter and Esc keep what the pupil wrote.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  // Closing the box by Esc counts as the second button and gives false. The box owns both buttons,
  // so the pointers are compared while it still exists.
  return box.clickedButton() == yes;
}
