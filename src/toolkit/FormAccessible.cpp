#include "FormAccessible.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGraphicsView>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char* const kWindowProperty = "vennicortWindow";
const char* const kSurfaceProperty = "vennicortSurface";
const char* const kContentProperty = "vennicortFitContent";
const char* const kViewProperty = "vennicortFitView";

QWidget* Linked(const QObject* object, const char* property) {
  return object ? qobject_cast<QWidget*>(object->property(property).value<QObject*>()) : nullptr;
}

// The shown children of a widget, in the order given.
class ShownChildrenAccessible : public QAccessibleWidget {
 public:
  using QAccessibleWidget::QAccessibleWidget;
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> children = Children();
    const auto found = std::find(children.begin(), children.end(), child ? child->object() : nullptr);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 protected:
  virtual void Order(std::vector<QWidget*>&) const {}

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && child->isVisibleTo(widget())) children.push_back(child);
    }
    Order(children);
    return children;
  }
};

// A form's window is a window to screen readers, as the desktop shows it, not the
// unnamed filler of a scrolled area; its message at the foot is read while it is shown.
class WindowAccessible : public ShownChildrenAccessible {
 public:
  explicit WindowAccessible(QWidget* window) : ShownChildrenAccessible(window, QAccessible::Window) {}
};

// The one child of a view is its content: its viewport and the scroll bars it never
// shows hold nothing to read.
class ViewAccessible : public QAccessibleWidget {
 public:
  ViewAccessible(QWidget* view, QWidget* content) : QAccessibleWidget(view), FContent(content) {}
  int childCount() const override { return FContent ? 1 : 0; }
  QAccessibleInterface* child(int index) const override {
    return FContent && index == 0 ? QAccessible::queryAccessibleInterface(FContent) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return FContent && child && child->object() == FContent ? 0 : -1;
  }

 private:
  QPointer<QWidget> FContent;
};

// The surface's shown children in reading order, row by row as laid out, rather than in
// the order of their stacking, which puts every text beneath the controls and backwards.
class SurfaceAccessible : public ShownChildrenAccessible {
 public:
  SurfaceAccessible(QWidget* surface, QWidget* view) : ShownChildrenAccessible(surface), FView(view) {}
  QAccessibleInterface* parent() const override {
    return FView ? QAccessible::queryAccessibleInterface(FView) : ShownChildrenAccessible::parent();
  }

 protected:
  void Order(std::vector<QWidget*>& children) const override {
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
  }

 private:
  QPointer<QWidget> FView;
};

// The program at the root of the bus: its windows, less the content of a view, which Qt
// keeps as a window of its own although it is shown, and read, under the view.
class ApplicationAccessible : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(Windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> windows = Windows();
    return index >= 0 && index < static_cast<int>(windows.size()) ? windows[static_cast<std::size_t>(index)]
                                                                  : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> windows = Windows();
    const auto found = std::find(windows.begin(), windows.end(), child);
    return found == windows.end() ? -1 : static_cast<int>(found - windows.begin());
  }

 private:
  std::vector<QAccessibleInterface*> Windows() const {
    std::vector<QAccessibleInterface*> windows;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      if (window && !Linked(window->object(), kViewProperty)) windows.push_back(window);
    }
    return windows;
  }
};

QAccessibleInterface* FormFactory(const QString&, QObject* object) {
  if (object && object == QCoreApplication::instance()) return new ApplicationAccessible;
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (widget->property(kWindowProperty).toBool()) return new WindowAccessible(widget);
  if (QWidget* content = Linked(widget, kContentProperty)) return new ViewAccessible(widget, content);
  if (widget->property(kSurfaceProperty).toBool())
    return new SurfaceAccessible(widget, Linked(widget, kViewProperty));
  return nullptr;
}

// Interfaces made before these existed (a screen reader that listened from the start asks
// for the program's root at once) are dropped, to be made again through them.
void Forget(QObject* object) {
  if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(object))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

void InstallFormFactory() {
  static const bool installed = [] {
    QAccessible::installFactory(FormFactory);
    if (QCoreApplication::instance()) Forget(QCoreApplication::instance());
    return true;
  }();
  (void)installed;
}

}  // namespace

void MakeFormAccessible(QWidget& window, QWidget& surface) {
  InstallFormFactory();
  window.setProperty(kWindowProperty, true);
  surface.setProperty(kSurfaceProperty, true);
  Forget(&window);
  Forget(&surface);
}

void MakeContentAccessible(QGraphicsView& view, QWidget& content) {
  InstallFormFactory();
  view.setProperty(kContentProperty, QVariant::fromValue<QObject*>(&content));
  content.setProperty(kViewProperty, QVariant::fromValue<QObject*>(&view));
  Forget(&view);
  Forget(&content);
}
