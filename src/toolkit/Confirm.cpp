#include "Confirm.h"

#include <QMessageBox>
#include <QPushButton>

#include "Form.h"
#include "QtConvert.h"

bool Confirm(const TForm& over, const std::string& question, const std::string& goOn,
             const std::string& stay) {
  QMessageBox box(QMessageBox::Question, over.Widget()->windowTitle(), ToQString(question),
                  QMessageBox::NoButton, over.Widget());
  QPushButton* yes = box.addButton(ToQString(goOn), QMessageBox::AcceptRole);
  QPushButton* no = box.addButton(ToQString(stay), QMessageBox::RejectRole);
  // Staying is the safe choice: Enter and Esc keep what the pupil wrote.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  box.exec();
  return box.clickedButton() == yes;
}
