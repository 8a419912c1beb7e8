#pragma once

class QGraphicsView;
class QWidget;

// A form as screen readers meet it: a window, and in its client surface the controls it
// shows, row by row as laid out, and no others. A hidden control (another exercise's, a
// closed panel, a grid that only holds values) would otherwise stay on the accessibility
// bus, where a screen reader finds and reads it: for a question, its answer.
void MakeFormAccessible(QWidget& window, QWidget& surface);

// A view that scales its content holds it in a scene, outside the widget tree, where
// screen readers would never find it, and Qt lists the content as a window of its own.
// Made known here, the content is the view's only child for them and the view its parent,
// and it is no window of the program, so that the window reads once, as it is laid out.
void MakeContentAccessible(QGraphicsView& view, QWidget& content);
