#include "Form.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QStyleHints>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Events.h"
#include "FormAccessible.h"
#include "PopupMenu.h"
#include "QtConvert.h"

namespace {

class FormSurface : public QWidget {
 public:
  explicit FormSurface(TForm& form) : FForm(form) {
    // A finger held still on the free surface opens the menu, as a right-click does: a
    // touch whiteboard has neither a right button nor a menu key.
    FHold.setSingleShot(true);
    FHold.setInterval(QGuiApplication::styleHints()->mousePressAndHoldInterval());
    QObject::connect(&FHold, &QTimer::timeout, [this] { OpenMenuAt(FHeldAt); });
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FForm.Color()));
  }
  // Only the window's own free surface counts; a double-click on any control, which
  // Qt passes up when the control ignores it, stays that control's.
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (childAt(event->position().toPoint())) return;
    FireEvent(FForm.OnDblClick, &FForm);
  }
  // Reached from the surface itself and from every control that leaves the request to
  // its parent.
  void contextMenuEvent(QContextMenuEvent* event) override {
    if (!FForm.PopupMenu()) {
      event->ignore();
      return;
    }
    OpenMenuAt(event->globalPos());
  }
  void mousePressEvent(QMouseEvent* event) override {
    const bool touch = event->pointingDevice() && event->pointingDevice()->type() == QInputDevice::DeviceType::TouchScreen;
    if (touch && FForm.PopupMenu() && !childAt(event->position().toPoint())) {
      FHeldAt = event->globalPosition().toPoint();
      FHold.start();
    }
    QWidget::mousePressEvent(event);
  }
  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->globalPosition().toPoint() - FHeldAt).manhattanLength() > QApplication::startDragDistance())
      FHold.stop();
    QWidget::mouseMoveEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    FHold.stop();
    QWidget::mouseReleaseEvent(event);
  }

 private:
  void OpenMenuAt(QPoint global) { FForm.PopupMenu()->Popup(global.x(), global.y()); }

  TForm& FForm;
  QTimer FHold;
  QPoint FHeldAt;
};

// Shows the content whole at the scale that fits the window, proportions kept, centred;
// the controls in it stay live (Qt maps input and focus through the scale) and paint
// at that scale, never stretched from a picture.
class FitView : public QGraphicsView {
 public:
  // Tab and Shift+Tab go round the content's own tab order; the scene alone would let
  // the focus fall out of the content after its last control, where no key reaches
  // anything.
  bool event(QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const auto* key = static_cast<QKeyEvent*>(event);
      const bool tab = key->key() == Qt::Key_Tab && !(key->modifiers() & ~Qt::KeypadModifier);
      const bool backtab = key->key() == Qt::Key_Backtab ||
                           (key->key() == Qt::Key_Tab && key->modifiers() == Qt::ShiftModifier);
      if ((tab || backtab) && MoveFocus(tab)) return true;
    }
    return QGraphicsView::event(event);
  }
  // Keys reach a control in the scene without passing the view, so access keys are
  // looked for on their way to any control of the content.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || (widget != &FContent && !FContent.isAncestorOf(widget))) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (event->type() == QEvent::ShortcutOverride) {
      // Claimed here, so that the key press itself comes and can be taken.
      if (MnemonicTarget(*key)) event->accept();
      return false;
    }
    return PressMnemonic(*key);
  }
  FitView(QWidget& content, QSize size) : FContent(content), FSize(size) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHint(QPainter::TextAntialiasing);
    setScene(&FScene);
    qApp->installEventFilter(this);
    // The scene's proxy owns the content from now on, and releases it with the view.
    FScene.addWidget(&content);
    MakeContentAccessible(*this, content);
  }
  bool MoveFocus(bool forward) {
    QWidget* from = FContent.focusWidget() ? FContent.focusWidget() : &FContent;
    for (QWidget* next = from;;) {
      next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
      if (next == from) return false;
      if (FContent.isAncestorOf(next) && next->isEnabled() && next->isVisibleTo(&FContent) &&
          (next->focusPolicy() & Qt::TabFocus)) {
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
      }
    }
  }
  // Qt finds no access key inside a scene: Alt and the underlined letter of a button
  // presses it, of a group moves the focus into it, as anywhere else.
  QWidget* MnemonicTarget(const QKeyEvent& key) const {
    if (key.modifiers() != Qt::AltModifier || key.key() < Qt::Key_A || key.key() > Qt::Key_Z) return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(key.key())));
    const auto usable = [this](const QWidget* widget) {
      return widget->isEnabled() && widget->isVisibleTo(&FContent);
    };
    for (QAbstractButton* button : FContent.findChildren<QAbstractButton*>())
      if (usable(button) && QKeySequence::mnemonic(button->text()) == pressed) return button;
    for (QGroupBox* group : FContent.findChildren<QGroupBox*>())
      if (usable(group) && QKeySequence::mnemonic(group->title()) == pressed) return group;
    return nullptr;
  }
  bool PressMnemonic(const QKeyEvent& key) {
    QWidget* target = MnemonicTarget(key);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
      button->setFocus(Qt::ShortcutFocusReason);
      button->click();
    } else if (target) {
      // Into the group at its chosen item, or at its first.
      const QList<QAbstractButton*> items = target->findChildren<QAbstractButton*>();
      const auto chosen = std::find_if(items.begin(), items.end(), [](auto* item) { return item->isChecked(); });
      if (chosen != items.end()) (*chosen)->setFocus(Qt::ShortcutFocusReason);
      else if (!items.isEmpty()) items.front()->setFocus(Qt::ShortcutFocusReason);
    }
    return target != nullptr;
  }
  double Scale() const { return transform().m11(); }
  QPointF Origin() const { return mapFromScene(QPointF(0, 0)); }
  void Fit() {
    const QSize content = FSize;
    FContent.setMinimumSize(content);
    FContent.resize(content);
    FScene.setSceneRect(0, 0, content.width(), content.height());
    if (content.isEmpty() || width() <= 0 || height() <= 0) return;
    const double scale = std::min(width() / double(content.width()), height() / double(content.height()));
    setTransform(QTransform::fromScale(scale, scale));
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QGraphicsView::resizeEvent(event);
    Fit();
  }

 private:
  QWidget& FContent;
  const QSize FSize;
  QGraphicsScene FScene;
};

// The window itself. A close, by the frame, Alt+F4 or Close(), leaves the form hidden
// as Hide() does, so that Show() brings it back.
class FormWindow : public QScrollArea {
 public:
  explicit FormWindow(TForm& form) : FForm(form) {}

 protected:
  void closeEvent(QCloseEvent* event) override {
    QScrollArea::closeEvent(event);
    if (!event->isAccepted()) return;
    // A window closed again while hidden has nothing more to finish.
    if (isVisible()) FireEvent(FForm.OnClose, &FForm);
    FForm.Hide();
  }

 private:
  TForm& FForm;
};

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
  auto* window = new FormWindow(*this);
  window->setFrameShape(QFrame::NoFrame);
  // The scrolled area itself is no stop of the tab order.
  window->setFocusPolicy(Qt::NoFocus);
  window->setWidgetResizable(true);
  FSurface = new FormSurface(*this);
  MakeFormAccessible(*window, *FSurface);
  window->setWidget(FSurface);
  SetWidget(window);
  // A window stays hidden until it is shown.
  SetVisible(false);
}

void TForm::VisibleChanged() { Widget()->setVisible(Visible()); }

void TForm::SetScaleToFit(int width, int height) {
  if (FFitView) return;
  auto* window = static_cast<QScrollArea*>(Widget());
  window->takeWidget();
  auto* view = new FitView(*FSurface, QSize(width, height));
  view->setBackgroundBrush(ToQColor(Color()));
  FFitView = view;
  window->setWidget(view);
  view->Fit();
}

double TForm::ContentScale() const { return FFitView ? static_cast<FitView*>(FFitView)->Scale() : 1; }

TPoint TForm::ContentOrigin() const {
  if (!FFitView) return {};
  const QPointF origin = static_cast<FitView*>(FFitView)->Origin();
  return {static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y()))};
}

TRect TForm::WorkArea() const {
  const QScreen* screen = Widget()->screen() ? Widget()->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, Width(), Height());
  return {area.left(), area.top(), area.right() + 1, area.bottom() + 1};
}

void TForm::KeepInWorkArea() {
  // A maximized or full-screen window is the screen's size already; bounds set now would
  // put it back to a normal window.
  if (Widget()->isMaximized() || Widget()->isFullScreen()) return;
  const TRect area = WorkArea();
  const int width = std::min(Width(), area.Right - area.Left);
  const int height = std::min(Height(), area.Bottom - area.Top);
  SetBounds(std::clamp(Left(), area.Left, area.Right - width),
            std::clamp(Top(), area.Top, area.Bottom - height), width, height);
}

void TForm::SetFullScreen(bool fullScreen) {
  if (fullScreen) Widget()->showFullScreen();
  else Widget()->showNormal();
}

bool TForm::FullScreen() const { return Widget()->isFullScreen(); }

void TForm::ShowMaximized() { Widget()->showMaximized(); }

void TForm::Close() { Widget()->close(); }

void TForm::BringToFront() {
  Show();
  if (Widget()->isMinimized()) Widget()->showNormal();
  Widget()->raise();
  Widget()->activateWindow();
}

TForm::~TForm() { DestroyComponents(); }

QWidget* TForm::ClientWidget() const { return FSurface; }

// The client area is what the scroll bars leave visible. Worked out here rather than
// read from the viewport, which Qt lays out only once the window is shown.
QSize TForm::ClientSize() const {
  const QSize window = Widget()->size();
  if (FFitView) return window;
  const QSize content = FSurface->minimumSize();
  const int bar = Widget()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Widget());
  bool horizontal = content.width() > window.width();
  bool vertical = content.height() > window.height();
  if (horizontal && !vertical) vertical = content.height() > window.height() - bar;
  if (vertical && !horizontal) horizontal = content.width() > window.width() - bar;
  return {std::max(0, window.width() - (vertical ? bar : 0)),
          std::max(0, window.height() - (horizontal ? bar : 0))};
}

int TForm::ClientWidth() const { return ClientSize().width(); }

int TForm::ClientHeight() const { return ClientSize().height(); }

void TForm::UpdateWidgetGeometry() {
  if (!Widget()) return;
  Widget()->move(Left(), Top());
  Widget()->resize(std::max(0, Width() - kFrameWidth), std::max(0, Height() - kFrameHeight));
}

void TForm::CaptionChanged() {
  if (Widget()) Widget()->setWindowTitle(ToQString(Caption()));
}

void TForm::ColorChanged() {
  if (FSurface) FSurface->update();
  if (FFitView) static_cast<FitView*>(FFitView)->setBackgroundBrush(ToQColor(Color()));
}

void TForm::ChildLayoutChanged() {
  if (!FSurface) return;
  int right = 0, bottom = 0;
  for (const TControl* child : Controls()) {
    if (!child->Visible()) continue;
    right = std::max(right, child->Left() + child->Width());
    bottom = std::max(bottom, child->Top() + child->Height());
  }
  if (FFitView) return static_cast<FitView*>(FFitView)->Fit();
  FSurface->setMinimumSize(right, bottom);
}

TComponent* TForm::FindComponent(const std::string& name) const {
  for (TComponent* component : Components())
    if (component->Name() == name) return component;
  return nullptr;
}

void TForm::ApplyProperties(TComponent& component, const TStoredProperties& properties) {
  auto* control = dynamic_cast<TControl*>(&component);
  for (const auto& [name, value] : properties)
    if (!control || !control->SetStoredProperty(name, value))
      throw std::logic_error("form description: " + component.Name() + " has no property " + name);
}

TNotifyEvent* TForm::FindEvent(const std::string& name) {
  if (name == "OnCreate") return &OnCreate;
  if (name == "OnDblClick") return &OnDblClick;
  if (name == "OnClose") return &OnClose;
  return TWinControl::FindEvent(name);
}

void TForm::LoadFromDescription(const TStoredProperties& formProperties,
                                const std::vector<TComponentDescription>& components,
                                const std::vector<TEventBinding>& events) {
  SetLoading(true);
  ApplyProperties(*this, formProperties);
  for (const TComponentDescription& description : components) {
    TComponent* component = description.Create(*this);
    component->SetName(description.Name);
    if (auto* control = dynamic_cast<TControl*>(component)) {
      TComponent* parent = description.Parent.empty() ? this : FindComponent(description.Parent);
      auto* container = dynamic_cast<TWinControl*>(parent);
      if (!container) throw std::logic_error("form description: no parent " + description.Parent);
      control->SetParent(container);
    }
    ApplyProperties(*component, description.Properties);
  }
  SetLoading(false);
  for (TComponent* component : Components())
    if (auto* control = dynamic_cast<TControl*>(component)) control->Loaded();
  ApplyTabOrder();
  for (const TEventBinding& binding : events) {
    auto* control = dynamic_cast<TControl*>(binding.Control.empty() ? this : FindComponent(binding.Control));
    TNotifyEvent* event = control ? control->FindEvent(binding.Event) : nullptr;
    if (!event) throw std::logic_error("form description: no event " + binding.Control + "." + binding.Event);
    *event = binding.Handler;
  }
  FireEvent(OnCreate, this);
}

void TForm::AddShortcut(const std::string& keys, TNotifyEvent handler) {
  auto* shortcut = new QShortcut(QKeySequence(ToQString(keys)), Widget());
  QObject::connect(shortcut, &QShortcut::activated, [this, handler] { FireEvent(handler, this); });
}
