#include "FitViewAccessible.h"

#include <QAccessibleWidget>
#include <QGraphicsView>
#include <QPointer>
#include <QVariant>

namespace {

const char* const kContentProperty = "vennicortFitContent";
const char* const kViewProperty = "vennicortFitView";

QWidget* Linked(const QObject* object, const char* property) {
  return qobject_cast<QWidget*>(object->property(property).value<QObject*>());
}

class ViewAccessible : public QAccessibleWidget {
 public:
  ViewAccessible(QWidget* view, QWidget* content) : QAccessibleWidget(view), FContent(content) {}
  int childCount() const override { return QAccessibleWidget::childCount() + (FContent ? 1 : 0); }
  QAccessibleInterface* child(int index) const override {
    if (FContent && index == QAccessibleWidget::childCount()) return QAccessible::queryAccessibleInterface(FContent);
    return QAccessibleWidget::child(index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (FContent && child && child->object() == FContent) return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
  }

 private:
  QPointer<QWidget> FContent;
};

class ContentAccessible : public QAccessibleWidget {
 public:
  ContentAccessible(QWidget* content, QWidget* view) : QAccessibleWidget(content), FView(view) {}
  QAccessibleInterface* parent() const override {
    return FView ? QAccessible::queryAccessibleInterface(FView) : QAccessibleWidget::parent();
  }

 private:
  QPointer<QWidget> FView;
};

QAccessibleInterface* FitViewFactory(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  if (QWidget* content = Linked(widget, kContentProperty)) return new ViewAccessible(widget, content);
  if (QWidget* view = Linked(widget, kViewProperty)) return new ContentAccessible(widget, view);
  return nullptr;
}

}  // namespace

void MakeContentAccessible(QGraphicsView& view, QWidget& content) {
  static const bool installed = [] {
    QAccessible::installFactory(FitViewFactory);
    return true;
  }();
  (void)installed;
  view.setProperty(kContentProperty, QVariant::fromValue<QObject*>(&content));
  content.setProperty(kViewProperty, QVariant::fromValue<QObject*>(&view));
}
