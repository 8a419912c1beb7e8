#include "Button.h"

#include <QPushButton>

#include "Events.h"
#include "QtConvert.h"

TButton::TButton(TComponent* AOwner) : TControl(AOwner) {
  auto* button = new QPushButton;
  button->setAutoDefault(false);
  QObject::connect(button, &QPushButton::clicked, [this] { Click(); });
  SetWidget(button);
  SetTabOrder(0);
}

void TButton::Click() { FireEvent(OnClick, this); }

void TButton::CaptionChanged() { static_cast<QPushButton*>(Widget())->setText(ToQString(Caption())); }
