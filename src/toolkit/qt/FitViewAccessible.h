#pragma once

class QGraphicsView;
class QWidget;

// A view that scales its content holds it in a scene, outside the widget tree, where
// screen readers would never find it. Made known here, the content is the view's last
// child for them and the view its parent, so that the window reads as it is laid out.
void MakeContentAccessible(QGraphicsView& view, QWidget& content);
