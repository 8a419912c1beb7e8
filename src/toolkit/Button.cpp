#include "Button.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "Events.h"
#include "FocusFrame.h"
#include "QtConvert.h"

namespace {

// Enter on a focused button presses it, as Space does: a pupil who tabs to a button
// expects either key to work.
class PushButton : public QPushButton {
 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      if (isEnabled()) click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
  // The button that Enter and Space would press is framed clearly, whatever the style
  // draws for focus; the frame is the same as the painted controls'.
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect());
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
