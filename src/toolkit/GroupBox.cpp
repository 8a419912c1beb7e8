/*
 * Uses a CaptionedFrame as the container's widget and passes caption changes on as its title.
 */
#include "GroupBox.h"

#include "CaptionedFrame.h"

#include "QtConvert.h"

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
  SetWidget(new CaptionedFrame);
  SetTabOrder(0);
}

void TGroupBox::CaptionChanged() { static_cast<QGroupBox*>(Widget())->setTitle(ToQString(Caption())); }
