#include "Button.h"

#include <QKeyEvent>

#include "Events.h"
#include "FramedButton.h"
#include "QtConvert.h"

namespace {

// Enter on a focused button presses it, as Space does: a pupil who tabs to a button
// expects either key to work.
class PushButton : public FramedButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (isEnabled()) click();
      return;
    }
    FramedButton::keyPressEvent(event);
  }
};

}  // namespace

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
  auto* button = new PushButton;
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
  SetWidget(button);
  SetTabOrder(0);
}

void TButton::Click() { FireEvent(OnClick, this); }

void TButton::CaptionChanged() { static_cast<QPushButton*>(Widget())->setText(ToQString(Caption())); }
