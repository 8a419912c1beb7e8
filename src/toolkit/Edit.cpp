/*
 * Wraps a QLineEdit as a control: its signals run the event handlers, and the text lives in the
 * widget alone, with no copy kept here.
 */
#include "Edit.h"

#include <QLineEdit>

#include "Events.h"
#include "QtConvert.h"

TEdit::TEdit(TComponent* AOwner) : TControl(AOwner) {
  auto* edit = new QLineEdit;
  edit->setAlignment(Qt::AlignCenter);
  // A blank closed to typing still shows what was written as plainly as before.
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Disabled, QPalette::Text, palette.color(QPalette::Active, QPalette::Text));
  edit->setPalette(palette);
  QObject::connect(edit, &QLineEdit::textChanged, [this] { FireEvent(OnChange, this); });
  QObject::connect(edit, &QLineEdit::returnPressed, [this] { FireEvent(OnReturn, this); });
  SetWidget(edit);
  // Controls start at -1, which keeps them out of the tab chain; 0 lets the field in.
  SetTabOrder(0);
}

// Gives an empty string once Qt has destroyed the widget; writing then does nothing.
std::string TEdit::Text() const {
  auto* edit = static_cast<QLineEdit*>(Widget());
  return edit ? FromQString(edit->text()) : std::string();
}

void TEdit::SetText(const std::string& text) {
  if (auto* edit = static_cast<QLineEdit*>(Widget())) edit->setText(ToQString(text));
}

TNotifyEvent* TEdit::FindEvent(const std::string& name) {
  if (name == "OnChange") return &OnChange;
  if (name == "OnReturn") return &OnReturn;
  return TControl::FindEvent(name);
}
