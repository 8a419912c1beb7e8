#include "FormPainting.h"

#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "Form.h"
#include "PaintedControl.h"
#include "QtConvert.h"

namespace {

void PaintChildren(const TWinControl& parent, QPainter& painter) {
  for (TControl* child : parent.Controls()) {
    if (!child->Visible()) continue;
    painter.save();
    painter.translate(child->Left(), child->Top());
    painter.setClipRect(0, 0, child->Width(), child->Height(), Qt::IntersectClip);
    if (auto* painted = dynamic_cast<TPaintedControl*>(child)) {
      painted->PaintWith(painter);
    } else if (child->Widget()) {
      child->Widget()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    painter.restore();
  }
}

}  // namespace

void PaintFormClientArea(const TForm& form, QPainter& painter) {
  const int width = form.ClientWidth();
  const int height = form.ClientHeight();
  painter.save();
  painter.setClipRect(0, 0, width, height, Qt::IntersectClip);
  painter.fillRect(0, 0, width, height, ToQColor(form.Color()));
  if (auto* window = qobject_cast<QScrollArea*>(form.Widget()))
    painter.translate(-window->horizontalScrollBar()->value(),
                      -window->verticalScrollBar()->value());
  PaintChildren(form, painter);
  painter.restore();
}
