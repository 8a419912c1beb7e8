#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "Form.h"
#include "PaintedControl.h"
#include "QtConvert.h"

// The client area painted with any painter: self-painting controls draw through their
// own canvas code, so on paper their lines and texts stay vector; any other control
// falls back to an image of itself.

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

void TForm::PaintClientArea(QPainter& painter) const {
  QPoint scrolled;
  if (auto* window = qobject_cast<QScrollArea*>(Widget()))
    scrolled = {window->horizontalScrollBar()->value(), window->verticalScrollBar()->value()};
  PaintArea(*this, painter, ClientWidth(), ClientHeight(), scrolled);
}

void TForm::PaintContent(QPainter& painter, int width, int height) const {
  PaintArea(*this, painter, width, height, QPoint());
}
