/*
 * Connects a control's own Paint and input methods to Qt. A private widget receives paint, mouse,
 * touch and key events and hands them to its control. Painting runs from the widget through
 * PaintWith, which wraps the painter in a surface, to PaintTo, which lends that surface to the
 * canvas while Paint runs. Screen readers take another path: a factory makes an accessible object
 * for the widget, which asks the control for its value or text on each query, while the control
 * announces changes itself.
 */
#include "PaintedControl.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWidget>

#include "Events.h"
#include "FocusFrame.h"
#include "PainterSurface.h"
#include "QtConvert.h"

namespace {

// The Qt side of one control. It holds a reference to the control and keeps a single piece of
// input state, whether a press that may become a click is under way; mouse and touch share it.
class PaintedWidget : public QWidget {
 public:
  TPaintedControl& Control() const { return FControl; }
  PaintedWidget(TPaintedControl& control, bool fillsBackground)
      : FControl(control), FFillsBackground(fillsBackground) {
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_AcceptTouchEvents);
    // Qt then doesn't erase the area first, and what the parent painted stays visible around the
    // control's drawing.
    if (!fillsBackground) setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    if (FFillsBackground) painter.fillRect(rect(), ToQColor(FControl.Color()));
    FControl.PaintWith(painter);
    // The control that the keys move is framed on the screen, never on paper: paper
    // is painted through PaintWith alone.
    if (hasFocus()) PaintFocusFrame(painter, rect());
  }
  void focusInEvent(QFocusEvent* event) override {
    // Repaints so that the focus frame appears; losing the focus repaints to remove it.
    update();
    QWidget::focusInEvent(event);
  }
  void focusOutEvent(QFocusEvent* event) override {
    update();
    QWidget::focusOutEvent(event);
  }
  // A click is a left press and release within the control.
  void mousePressEvent(QMouseEvent* event) override {
    // Pressing another button clears the mark, so a left release after that is no click.
    FPressed = event->button() == Qt::LeftButton;
    if (FPressed) FControl.MouseDown(event->position().toPoint().x(), event->position().toPoint().y());
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (event->buttons() & Qt::LeftButton)
      FControl.MouseDrag(event->position().toPoint().x(), event->position().toPoint().y());
  }
  // A finger does what the left button does: press, drag, and a tap is a click.
  bool event(QEvent* event) override {
    // Only these three touch events are handled here; the others, and everything that isn't touch,
    // go the usual way through QWidget.
    const QEvent::Type type = event->type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd)
      return QWidget::event(event);
    const auto* touch = static_cast<QTouchEvent*>(event);
    // Accepting the first touch makes Qt send the updates and the end here too, and keeps it from
    // turning the same touch into mouse events, which would report each press twice.
    event->accept();
    if (touch->points().isEmpty()) return true;
    // Only the first finger counts; further ones are ignored.
    const QPoint at = touch->points().constFirst().position().toPoint();
    if (type == QEvent::TouchBegin) {
      FPressed = true;
      FControl.MouseDown(at.x(), at.y());
    } else if (type == QEvent::TouchUpdate) {
      FControl.MouseDrag(at.x(), at.y());
    } else {
      const bool tap = FPressed && rect().contains(at);
      // Cleared before the handler runs, so that a handler that lets other events in, by opening a
      // dialog for instance, meets a finished press.
      FPressed = false;
      if (tap) FireEvent(FControl.OnClick, &FControl);
    }
    return true;
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = ToVirtualKey(event->key());
    // A key without a virtual key code, or one that the control didn't use, goes to QWidget, which
    // leaves it for the parent.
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

// What screen readers see of a painted control: a slider with its value where the control
// has one, a static text where it shows one.
class PaintedAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit PaintedAccessible(PaintedWidget* widget)
      : QAccessibleWidget(widget), FControl(widget->Control()) {}

  QAccessible::Role role() const override {
    // Asked anew on each query, since a control may have a value at one time and none at another.
    // A value takes precedence over a text.
    TPaintedControl::TAccessibleValue value;
    if (FControl.AccessibleValue(value)) return QAccessible::Slider;
    return FControl.AccessibleText() ? QAccessible::StaticText : QAccessibleWidget::role();
  }
  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the widget wins over the shown text.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
      if (const auto shown = FControl.AccessibleText()) return ToQString(*shown);
    return QAccessibleWidget::text(kind);
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    TPaintedControl::TAccessibleValue value;
    // The value interface is offered only while the control has a value, in step with the slider
    // role.
    if (type == QAccessible::ValueInterface && FControl.AccessibleValue(value))
      return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QVariant currentValue() const override { return Read().Value; }
  void setCurrentValue(const QVariant& value) override { FControl.SetAccessibleValue(value.toInt()); }
  QVariant maximumValue() const override { return Read().Maximum; }
  QVariant minimumValue() const override { return Read().Minimum; }
  QVariant minimumStepSize() const override { return Read().Step; }

 private:
  TPaintedControl::TAccessibleValue Read() const {
    // Where the control fills in nothing, the defaults are read: 0 within 0 to 0, step 1.
    TPaintedControl::TAccessibleValue value;
    FControl.AccessibleValue(value);
    return value;
  }
  TPaintedControl& FControl;
};

// A hidden control tells screen readers nothing, not even that it changed: its text may
// be a question's answer, such as the temperature under a tube of another exercise.
bool Shown(const QWidget* widget) { return widget && widget->isVisible(); }

// Qt asks the factory about objects of other kinds too; null leaves those to the other factories.
QAccessibleInterface* PaintedAccessibleFactory(const QString&, QObject* object) {
  auto* widget = dynamic_cast<PaintedWidget*>(object);
  return widget ? new PaintedAccessible(widget) : nullptr;
}

}  // namespace

TPaintedControl::TPaintedControl(TComponent* AOwner, bool fillsBackground) : TControl(AOwner) {
  // A local static is initialised once, so the factory is installed when the first painted control
  // is made and not again.
  static const bool factoryInstalled = [] {
    QAccessible::installFactory(PaintedAccessibleFactory);
    return true;
  }();
  (void)factoryInstalled;
  // The control is still under construction here: the widget may store the reference but must not
  // call the control's virtual methods in its constructor.
  SetWidget(new PaintedWidget(*this, fillsBackground));
}

void TPaintedControl::AccessibleValueChanged() {
  TAccessibleValue value;
  if (!Shown(Widget()) || !AccessibleValue(value)) return;
  QAccessibleValueChangeEvent event(Widget(), value.Value);
  QAccessible::updateAccessibility(&event);
}

// The earlier surface is put back afterwards, so that painting onto another surface in the middle
// of a paint doesn't cut off the outer one, and the canvas isn't left pointing at a surface that
// is gone.
void TPaintedControl::PaintTo(TCanvasSurface& surface) {
  TCanvasSurface* previous = FCanvas.Surface();
  FCanvas.SetSurface(&surface);
  Paint();
  FCanvas.SetSurface(previous);
}

void TPaintedControl::PaintWith(QPainter& painter) {
  // The surface gathers fills and draws the last of them in its destructor, so they reach the
  // painter only when this method returns. Whatever goes on top, such as the focus frame, must be
  // painted after that.
  TPainterSurface surface(painter);
  PaintTo(surface);
}

void TPaintedControl::SetTakesFocus(bool value) {
  if (Widget()) Widget()->setFocusPolicy(value ? Qt::StrongFocus : Qt::NoFocus);
}

void TPaintedControl::AccessibleTextChanged() {
  // With an accessible name of its own, the control's name doesn't follow the shown text, so there
  // is no change to announce.
  if (!Shown(Widget()) || !Widget()->accessibleName().isEmpty()) return;
  QAccessibleEvent event(Widget(), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

TCustomControl::TCustomControl(TComponent* AOwner) : TPaintedControl(AOwner, true) {}

TGraphicControl::TGraphicControl(TComponent* AOwner) : TPaintedControl(AOwner, false) {}

void TGraphicControl::ParentChanged() {
  // The stacking order is among one parent's children, so the widget is lowered again under each
  // new parent.
  if (Widget() && Parent()) Widget()->lower();
}
