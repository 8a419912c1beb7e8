/*
 * Shows the items in a modal list and returns the row that is current when the dialog is accepted.
 * The accept button and activating a row lead to the same accept, so the index is read in one
 * place, after the dialog closes.
 */
#include "ChooseItem.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "Form.h"
#include "QtConvert.h"

std::optional<std::size_t> ChooseItem(const TForm& over, const std::string& question,
                                      const std::vector<std::string>& items, const std::string& accept,
                                      const std::string& cancel) {
  QDialog dialog(over.Widget());
  dialog.setWindowTitle(over.Widget()->windowTitle());
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(ToQString(question), &dialog));
  auto* list = new QListWidget(&dialog);
  for (const std::string& item : items) list->addItem(ToQString(item));
  // Preselected, so that accepting at once already has an answer.
  list->setCurrentRow(0);
  list->setMinimumWidth(420);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(&dialog);
  buttons->addButton(ToQString(accept), QDialogButtonBox::AcceptRole)->setDefault(true);
  buttons->addButton(ToQString(cancel), QDialogButtonBox::RejectRole);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  // With no items the current row is -1, and an accept gives nullopt too; the check must precede
  // the cast to an unsigned index.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return static_cast<std::size_t>(list->currentRow());
}
