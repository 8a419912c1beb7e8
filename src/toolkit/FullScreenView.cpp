#include "FullScreenView.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "Form.h"
#include "PaintedControl.h"
#include "QtConvert.h"

// The screen-filling widget; not in an anonymous namespace, as the view's state holds it.
class FullScreenViewWidget : public QWidget {
 public:
  FullScreenViewWidget(TFullScreenView& view, TForm& form, int width, int height)
      : FView(view), FForm(form), FWidth(width), FHeight(height) {
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle("Vennicort02");
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.translate(Origin());
    painter.scale(Scale(), Scale());
    FForm.PaintContent(painter, FWidth, FHeight);
  }
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !FView.OnClick) return;
    const QPointF at = (event->position() - Origin()) / Scale();
    FView.OnClick(static_cast<int>(at.x()), static_cast<int>(at.y()));
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if (!(event->buttons() & Qt::LeftButton) || !FView.OnDrag) return;
    const QPointF at = (event->position() - Origin()) / Scale();
    FView.OnDrag(static_cast<int>(at.x()), static_cast<int>(at.y()));
  }
  void keyPressEvent(QKeyEvent* event) override {
    const int key = ToVirtualKey(event->key());
    if (key && FView.OnKey) FView.OnKey(key);
    else QWidget::keyPressEvent(event);
  }

 private:
  double Scale() const { return std::min(width() / double(FWidth), height() / double(FHeight)); }
  QPointF Origin() const { return {(width() - FWidth * Scale()) / 2, (height() - FHeight * Scale()) / 2}; }

  TFullScreenView& FView;
  TForm& FForm;
  const int FWidth, FHeight;
};

struct TFullScreenView::TState {
  std::unique_ptr<FullScreenViewWidget> Widget;
};

TFullScreenView::TFullScreenView(TForm& form, int width, int height) : FState(std::make_unique<TState>()) {
  FState->Widget = std::make_unique<FullScreenViewWidget>(*this, form, width, height);
  if (form.Widget() && form.Widget()->screen())
    FState->Widget->setGeometry(form.Widget()->screen()->geometry());
}

TFullScreenView::~TFullScreenView() = default;

void TFullScreenView::Show() {
  FState->Widget->showFullScreen();
  FState->Widget->activateWindow();
  FState->Widget->setFocus();
}

void TFullScreenView::Close() { FState->Widget->hide(); }

bool TFullScreenView::Showing() const { return FState->Widget->isVisible(); }

void TFullScreenView::Refresh() { FState->Widget->update(); }

QWidget* TFullScreenView::Widget() const { return FState->Widget.get(); }
