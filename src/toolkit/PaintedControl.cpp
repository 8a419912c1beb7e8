#include "PaintedControl.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include "Events.h"
#include "PainterSurface.h"
#include "QtConvert.h"

namespace {

int VirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    default: return 0;
  }
}

class PaintedWidget : public QWidget {
 public:
  PaintedWidget(TPaintedControl& control, bool fillsBackground)
      : FControl(control), FFillsBackground(fillsBackground) {
    setFocusPolicy(Qt::NoFocus);
    if (!fillsBackground) setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (FFillsBackground) painter.fillRect(rect(), ToQColor(FControl.Color()));
    FControl.PaintWith(painter);
  }
  // A click is a left press and release within the control.
  void mousePressEvent(QMouseEvent* event) override {
    FPressed = event->button() == Qt::LeftButton;
    if (FPressed) FControl.MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton)
      FControl.MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = VirtualKey(event->key());
    if (!key || !FControl.KeyDown(key)) QWidget::keyPressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const bool click =
        FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    if (click) FireEvent(FControl.OnClick, &FControl);
  }

 private:
  TPaintedControl& FControl;
  bool FFillsBackground;
  bool FPressed = false;
};

}  // namespace

TPaintedControl::TPaintedControl(TComponent* AOwner, bool fillsBackground) : TControl(AOwner) {
  SetWidget(new PaintedWidget(*this, fillsBackground));
}

void TPaintedControl::PaintTo(TCanvasSurface& surface) {
  TCanvasSurface* previous = FCanvas.Surface();
  FCanvas.SetSurface(&surface);
  Paint();
  FCanvas.SetSurface(previous);
}

void TPaintedControl::PaintWith(QPainter& painter) {
  TPainterSurface surface(painter);
  PaintTo(surface);
}

void TPaintedControl::SetTakesFocus(bool value) {
  if (Widget()) Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void TPaintedControl::SetAccessibleName(const std::string& name) {
  if (Widget()) Widget()->setAccessibleName(ToQString(name));
}

TCustomControl::TCustomControl(TComponent* AOwner) : TPaintedControl(AOwner, true) {}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TPaintedControl(AOwner, false) {}

void TGraphicControl::ParentChanged() {
  if (Widget() && Parent()) Widget()->lower();
}
