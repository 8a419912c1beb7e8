#pragma once

#include <QGroupBox>

// A group box drawn as desktop group boxes are: the frame's top line runs through the
// middle of the caption, which breaks it, so that the controls below the caption lie
// wholly inside the frame. Keyboard handling stays QGroupBox's own.
class CaptionedFrame : public QGroupBox {
 public:
  using QGroupBox::QGroupBox;

  // The frame's top line, in the box's coordinates.
  int FrameTop() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
