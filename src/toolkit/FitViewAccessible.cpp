/*
 * Lets screen readers walk from a graphics view into the widget shown in its scene and back.
 * MakeContentAccessible ties the two together by a property on each and installs a factory. When
 * Qt wants a description of an object, the factory reads those properties and builds the class for
 * that side; for an unlinked object it returns null, which leaves the choice to Qt.
 */
#include "FitViewAccessible.h"

#include <QAccessibleWidget>
#include <QGraphicsView>
#include <QPointer>
#include <QVariant>
#include <algorithm>
#include <utility>
#include <vector>

namespace {

const char* const kContentProperty = "vennicortFitContent";
const char* const kViewProperty = "vennicortFitView";

// Null when the property was never set or holds no widget, which is how the factory tells unlinked
// objects.
QWidget* Linked(const QObject* object, const char* property) {
  return qobject_cast<QWidget*>(object->property(property).value<QObject*>());
}

// The content is added after the view's own children: with two of those, it has index 2 and the
// count is 3. The three methods must agree on this, and all fall back to the base together once
// FContent turns null.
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

// The content's children in reading order, row by row as laid out, rather than in the
// order of their stacking, which puts every text beneath the controls and backwards.
class ContentAccessible : public QAccessibleWidget {
 public:
  ContentAccessible(QWidget* content, QWidget* view) : QAccessibleWidget(content), FView(view) {}
  // A widget in a scene has no parent widget, so the way up to the view has to be given here.
  QAccessibleInterface* parent() const override {
    return FView ? QAccessible::queryAccessibleInterface(FView) : QAccessibleWidget::parent();
  }
  int childCount() const override { return static_cast<int>(Children().size()); }
  QAccessibleInterface* child(int index) const override {
    // The list is made anew for each call, so indexes follow the layout as it is now; one kept
    // from before a move may mean another child.
    const std::vector<QWidget*> children = Children();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return QAccessible::queryAccessibleInterface(children[static_cast<std::size_t>(index)]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QWidget*> children = Children();
    // The list holds no null, so a null child is not found and gives -1, like a stranger.
    const auto found = std::find(children.begin(), children.end(), child ? child->object() : nullptr);
    return found == children.end() ? -1 : static_cast<int>(found - children.begin());
  }

 private:
  std::vector<QWidget*> Children() const {
    std::vector<QWidget*> children;
    for (QObject* object : widget()->children())
      if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow()) children.push_back(child);
    std::stable_sort(children.begin(), children.end(), [](const QWidget* a, const QWidget* b) {
      // Top edge first, then left edge: children at x,y of 50,10 and 10,10 and 0,40 are read as
      // 10,10, then 50,10, then 0,40. Tops one pixel apart already count as separate rows.
      return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
    });
    return children;
  }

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
  // The static runs its initializer on the first call only, so one factory serves however many
  // views are linked.
  static const bool installed = [] {
    QAccessible::installFactory(FitViewFactory);
    return true;
  }();
  (void)installed;
  // Both links must be in place before the loop below, whose query makes a description when none
  // is cached.
  view.setProperty(kContentProperty, QVariant::fromValue<QObject*>(&content));
  content.setProperty(kViewProperty, QVariant::fromValue<QObject*>(&view));
  // With a screen reader listening, both were described as they were created, before
  // they were linked; those descriptions are dropped, to be made again through the link.
  for (QObject* linked : {static_cast<QObject*>(&view), static_cast<QObject*>(&content)})
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(linked))
      QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}
