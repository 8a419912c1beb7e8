#include "FullScreenView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "Events.h"
#include "Form.h"
#include "PaintedControl.h"
#include "QtConvert.h"

// The screen-filling widget; not in an anonymous namespace, as the view's state holds it.
class FullScreenViewWidget : public QWidget {
 public:
  FullScreenViewWidget(TFullScreenView& view, TForm& form, int width, int height)
      : FView(view), FForm(form), FWidth(width), FHeight(height) {
    setFocusPolicy(Qt::StrongFocus);
  }
  TForm& Form() const { return FForm; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.translate(Origin());
    painter.scale(Scale(), Scale());
    FForm.PaintContent(painter, FWidth, FHeight);
  }
  // The handlers run as every handler does, so that what escapes them reaches the error
  // box and the view goes on.
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !FView.OnClick) return;
    const TPoint at = FView.ContentPoint(event->position().x(), event->position().y());
    FireEvent([&](TObject*) { FView.OnClick(at.X, at.Y); }, nullptr);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || !FView.OnDrag) return;
    const TPoint at = FView.ContentPoint(event->position().x(), event->position().y());
    FireEvent([&](TObject*) { FView.OnDrag(at.X, at.Y); }, nullptr);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = ToVirtualKey(event->key());
    if (key && FView.OnKey) FireEvent([&](TObject*) { FView.OnKey(key); }, nullptr);
    else QWidget::keyPressEvent(event);
  }

 private:
  double Scale() const { return FView.Scale(); }
  QPointF Origin() const { return {FView.Origin().X, FView.Origin().Y}; }

  TFullScreenView& FView;
  TForm& FForm;
  const int FWidth, FHeight;
};

struct TFullScreenView::TState {
  int Width, Height;
  std::unique_ptr<FullScreenViewWidget> Widget;
};

TFullScreenView::TFullScreenView(TForm& form, int width, int height)
    : FState(std::make_unique<TState>(TState{width, height, nullptr})) {
  FState->Widget = std::make_unique<FullScreenViewWidget>(*this, form, width, height);
  if (form.Widget() && form.Widget()->screen())
    FState->Widget->setGeometry(form.Widget()->screen()->geometry());
}

TFullScreenView::~TFullScreenView() = default;

double TFullScreenView::Scale() const {
  const QWidget& widget = *FState->Widget;
  return std::min(widget.width() / double(FState->Width), widget.height() / double(FState->Height));
}

TFullScreenView::TPointF TFullScreenView::Origin() const {
  const QWidget& widget = *FState->Widget;
  return {(widget.width() - FState->Width * Scale()) / 2, (widget.height() - FState->Height * Scale()) / 2};
}

TPoint TFullScreenView::ContentPoint(double x, double y) const {
  const TPointF origin = Origin();
  return {static_cast<int>((x - origin.X) / Scale()), static_cast<int>((y - origin.Y) / Scale())};
}

void TFullScreenView::Show() {
  // Named as the window it shows, so that the desktop's task list tells them apart.
  FState->Widget->setWindowTitle(ToQString(FState->Widget->Form().Caption()));
  FState->Widget->showFullScreen();
  FState->Widget->activateWindow();
  FState->Widget->setFocus();
}

void TFullScreenView::Close() { FState->Widget->hide(); }

bool TFullScreenView::Showing() const { return FState->Widget->isVisible(); }

void TFullScreenView::Refresh() { FState->Widget->update(); }

QWidget* TFullScreenView::Widget() const { return FState->Widget.get(); }
