#pragma once

#include <QPainter>
#include <QPushButton>

#include "FocusFrame.h"

// A push button that the keys reach framed clearly, whatever the style draws for focus;
// the frame is the same as the painted controls'.
class FramedButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    PaintFocusFrame(painter, rect());
  }
};
