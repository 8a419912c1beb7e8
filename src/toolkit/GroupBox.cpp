#include "GroupBox.h"

#include <QGroupBox>

#include "QtConvert.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetWidget(new QGroupBox);
  SetTabOrder(0);
}

void TGroupBox::CaptionChanged() {
  static_cast<QGroupBox*>(Widget())->setTitle(ToQString(Caption()));
}
