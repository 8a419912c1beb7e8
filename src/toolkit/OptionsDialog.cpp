/*
 * Builds a modal Qt dialog from fields that its owner adds one by one. Each field becomes a widget
 * whose object name is the field's name, and the readers find it again by type and name, so no
 * separate table is kept. Number fields also add a check to a shared list; an edit in one of them
 * runs the whole list, which sets the hints and the accept button. Fields are added first, then
 * Execute runs the dialog, and the values can still be read afterwards because the widgets live as
 * long as this object.
 */
#include "OptionsDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>

#include "QtConvert.h"

// The layouts and the button box start without a parent; the constructor puts them into the
// dialog's layout, and from then on the dialog owns them.
struct TOptionsDialog::TState {
  QDialog Dialog{QApplication::activeWindow()};
  QFormLayout* Fields = new QFormLayout;
  QVBoxLayout* Notes = new QVBoxLayout;
  QDialogButtonBox* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // Every number's own check; all must hold for the accept button.
  std::vector<std::function<bool()>> Checks;

  void CheckAll() {
    bool valid = true;
    // The check is called before `valid` is tested: the other way round, the first failure would
    // skip the later checks and leave their hints out of date.
    for (const auto& check : Checks) valid = check() && valid;
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(valid);
  }
};

TOptionsDialog::TOptionsDialog(const std::string& title) : FState(std::make_unique<TState>()) {
  FState->Dialog.setWindowTitle(ToQString(title));
  auto* layout = new QVBoxLayout(&FState->Dialog);
  layout->addLayout(FState->Fields);
  layout->addLayout(FState->Notes);
  layout->addWidget(FState->Buttons);
  QObject::connect(FState->Buttons, &QDialogButtonBox::accepted, &FState->Dialog, &QDialog::accept);
  QObject::connect(FState->Buttons, &QDialogButtonBox::rejected, &FState->Dialog, &QDialog::reject);
}

TOptionsDialog::~TOptionsDialog() = default;

void TOptionsDialog::AddNumber(const std::string& name, const std::string& label, int value, int low,
                               int high, const std::string& suffix, const std::string& refusal) {
  auto* number = new QSpinBox;
  // A digit wider than allowed, so that 0 or 150 stays as typed and is refused in
  // words, instead of being cut to 15 or put back to the last value without a word.
  number->setRange(std::min(low, 0), high * 10 + 9);
  // The range has to be set before the value: a new spin box allows 0 to 99 and would cut a larger
  // value down.
  number->setValue(value);
  number->setSuffix(ToQString(suffix));
  number->setObjectName(ToQString(name));
  FState->Fields->addRow(ToQString(label), number);
  auto* hint = new QLabel(ToQString(refusal));
  hint->setObjectName(ToQString(name) + "Hint");
  hint->setStyleSheet("color: #b00000;");
  FState->Notes->addWidget(hint);
  // The bounds checked here are the real ones, narrower than the spin box's: for 1 to 15 the box
  // takes 0 to 159, and 150 fails here. The empty text is tested apart, since value() can still
  // give a number then.
  FState->Checks.push_back([number, hint, low, high] {
    const bool valid = !number->cleanText().isEmpty() && number->value() >= low && number->value() <= high;
    hint->setVisible(!valid);
    return valid;
  });
  // The spin box itself is silent about text that is no number yet, such as an empty one.
  QObject::connect(number->findChild<QLineEdit*>(), &QLineEdit::textChanged, &FState->Dialog,
                   [this] { FState->CheckAll(); });
  // Run once now, so that the hint and the button fit the starting value before anything is typed.
  FState->CheckAll();
}

void TOptionsDialog::AddCheck(const std::string& name, const std::string& caption, bool checked) {
  auto* check = new QCheckBox(ToQString(caption));
  check->setChecked(checked);
  check->setObjectName(ToQString(name));
  FState->Fields->addRow("", check);
}

void TOptionsDialog::AddChoice(const std::string& label, const std::vector<TChoiceItem>& items,
                               int selected) {
  auto* column = new QVBoxLayout;
  // The group makes the items exclusive and numbers them by their index in `items`, which is the
  // number that Choice returns. An index in `selected` that matches no item leaves none chosen.
  auto* group = new QButtonGroup(&FState->Dialog);
  for (std::size_t i = 0; i < items.size(); ++i) {
    auto* item = new QRadioButton(ToQString(items[i].Caption));
    item->setObjectName(ToQString(items[i].Name));
    item->setEnabled(items[i].Enabled);
    item->setChecked(static_cast<int>(i) == selected);
    group->addButton(item, static_cast<int>(i));
    column->addWidget(item);
  }
  FState->Fields->addRow(ToQString(label), column);
}

// Both items must have been added before, or the call does nothing. The whole group that holds the
// dependent item is switched, not that item alone; its chosen item stays chosen while disabled, so
// Choice still returns it.
void TOptionsDialog::EnableChoiceWhen(const std::string& dependentItem, const std::string& when) {
  auto* dependent = FState->Dialog.findChild<QRadioButton*>(ToQString(dependentItem));
  auto* trigger = FState->Dialog.findChild<QRadioButton*>(ToQString(when));
  if (!dependent || !trigger || !dependent->group()) return;
  QButtonGroup* group = dependent->group();
  const auto follow = [group, trigger] {
    for (QAbstractButton* item : group->buttons()) item->setEnabled(trigger->isChecked());
  };
  QObject::connect(trigger, &QRadioButton::toggled, &FState->Dialog, follow);
  // The signal comes only with a change, so the starting state is applied by hand.
  follow();
}

void TOptionsDialog::AddNote(const std::string& name, const std::string& text) {
  auto* note = new QLabel(ToQString(text));
  note->setObjectName(ToQString(name));
  note->setWordWrap(true);
  note->setVisible(!text.empty());
  FState->Notes->addWidget(note);
}

bool TOptionsDialog::Execute(const std::string& accept, const std::string& cancel) {
  FState->Buttons->button(QDialogButtonBox::Ok)->setText(ToQString(accept));
  FState->Buttons->button(QDialogButtonBox::Cancel)->setText(ToQString(cancel));
  return FState->Dialog.exec() == QDialog::Accepted;
}

// Gives 0 for an unknown name. After an accepted dialog the number lies within its bounds; after a
// cancelled one it may not.
int TOptionsDialog::Number(const std::string& name) const {
  auto* number = FState->Dialog.findChild<QSpinBox*>(ToQString(name));
  return number ? number->value() : 0;
}

bool TOptionsDialog::Checked(const std::string& name) const {
  auto* check = FState->Dialog.findChild<QCheckBox*>(ToQString(name));
  return check && check->isChecked();
}

// Gives -1 for an unknown name and also when no item of the group is chosen.
int TOptionsDialog::Choice(const std::string& itemName) const {
  auto* item = FState->Dialog.findChild<QRadioButton*>(ToQString(itemName));
  return item && item->group() ? item->group()->checkedId() : -1;
}
