/*
 * Builds a modal dialog with a question, a name field and two buttons, and turns its outcome into
 * an optional string. The field is a plain line or an editable combo box; the rest of the code
 * needs only two pointers, one to the widget that is laid out and one to the line edit that holds
 * the text. The text is read only after the dialog was accepted.
 */
#include "AskName.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ForFingers.h"
#include "Form.h"
#include "FramedButton.h"
#include "QtConvert.h"

std::optional<std::string> AskName(const TForm& over, const std::string& question,
                                   const std::vector<std::string>& names, const std::string& start,
                                   const std::string& noName) {
  QDialog dialog(over.Widget());
  dialog.setWindowTitle(over.Widget()->windowTitle());
  SizeForFingers(dialog);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQString(question), &dialog));
  // The list's ▼ only where there is a list to pick from.
  QWidget* box = nullptr;
  QLineEdit* name = nullptr;
  if (names.empty()) {
    box = name = new QLineEdit(&dialog);
  } else {
    auto* list = new QComboBox(&dialog);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& each : names) list->addItem(ToQString(each));
    // A name from the list completes where it is typed, and one Enter starts: the combo
    // box would take the first Enter for itself.
    if (QCompleter* completer = list->completer()) completer->setCompletionMode(QCompleter::InlineCompletion);
    // A combo box selects its first item as items are added, so the selection and the text are
    // cleared for the field to open empty.
    list->setCurrentIndex(-1);
    list->setEditText(QString());
    box = list;
    name = list->lineEdit();
  }
  box->setMinimumWidth(360);
  layout->addWidget(box);
  QObject::connect(name, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
  auto* buttons = new QDialogButtonBox(&dialog);
  // Made without a parent, since addButton hands it to the button box.
  auto* go = new FramedButton(ToQString(start));
  buttons->addButton(go, QDialogButtonBox::AcceptRole);
  buttons->addButton(new FramedButton(ToQString(noName)), QDialogButtonBox::RejectRole);
  go->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  name->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Only the ends are trimmed, spaces inside a name stay; a name of nothing but spaces becomes
  // empty and counts as none.
  const QString typed = name->text().trimmed();
  if (typed.isEmpty()) return std::nullopt;
  return FromQString(typed);
}
