#pragma once

#include <QWidget>

// A dialog over a pupil's window, large enough for a child's finger and eyes on a
// netbook as on a tablet: its text, its buttons, its boxes and the rows of their lists.
inline void SizeForFingers(QWidget& dialog) {
  dialog.setStyleSheet(
      "QWidget { font-size: 20px; }"
      " QPushButton, QComboBox, QDialog > QLineEdit { min-height: 44px; min-width: 120px; }"
      " QComboBox QAbstractItemView::item { min-height: 40px; }");
}
