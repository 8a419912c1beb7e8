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

void PaintArea(const TForm& form, QPainter& painter, int width, int height, QPoint scrolled) {
  painter.save();
  painter.setClipRect(0, 0, width, height, Qt::IntersectClip);
  painter.fillRect(0, 0, width, height, ToQColor(form.Color()));
  painter.translate(-scrolled);
  PaintChildren(form, painter);
  painter.restore();
}

}  // namespace

void PaintFormClientArea(const TForm& form, QPainter& painter) {
  QPoint scrolled;
  if (auto* window = qobject_cast<QScrollArea*>(form.Widget()))
    scrolled = {window->horizontalScrollBar()->value(), window->verticalScrollBar()->value()};
  PaintArea(form, painter, form.ClientWidth(), form.ClientHeight(), scrolled);
}

void PaintFormContent(const TForm& form, QPainter& painter, int width, int height) {
  PaintArea(form, painter, width, height, QPoint());
}
