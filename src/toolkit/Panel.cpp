/*
 * Shows a panel as a Qt frame whose style follows the bevel. The widget reads the caption from its
 * panel at each paint, so it keeps no copy.
 */
#include "Panel.h"

#include <QFrame>
#include <QPainter>

#include "QtConvert.h"

namespace {
class PanelWidget : public QFrame {
 public:
  explicit PanelWidget(TPanel& panel) : FPanel(panel) {}

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.drawText(rect(), Qt::AlignCenter, ToQString(FPanel.Caption()));
  }

 private:
  TPanel& FPanel;
};
}  // namespace

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
  auto* frame = new PanelWidget(*this);
  // Matches FBevelOuter's initial bvRaised, as SetBevelOuter has not run yet.
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SetWidget(frame);
  SetColor(clBtnFace);
  SetTabOrder(0);
}

void TPanel::SetBevelOuter(TBevelCut bevel) {
  FBevelOuter = bevel;
  // The cast relies on the constructor having set a PanelWidget, which is a QFrame.
  auto* frame = static_cast<QFrame*>(Widget());
  switch (bevel) {
    case bvNone:
      frame->setFrameStyle(QFrame::NoFrame);
      break;
    case bvLowered:
      frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      break;
    case bvRaised:
      frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
      break;
  }
}

bool TPanel::SetStoredProperty(const std::string& name, const TPropertyValue& value) {
  // A stored 1 becomes bvLowered; a BevelOuter that holds no int goes to the base class.
  if (const int* number = std::get_if<int>(&value); number && name == "BevelOuter") {
    SetBevelOuter(static_cast<TBevelCut>(*number));
    return true;
  }
  return TWinControl::SetStoredProperty(name, value);
}
