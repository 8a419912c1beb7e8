/*
 * Breaks a message after each Japanese full stop and widens the box's text label to its longest
 * line, up to three quarters of the screen's available width.
 */
#include "MessageLines.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

#include "QtConvert.h"

void SetMessageLines(QMessageBox& box, const std::string& message) {
  QString text = ToQString(message);
  text.replace("。", "。\n");
  box.setText(text.trimmed());
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (!label) return;
  // Applies the style's font first, so that the widths are measured with it.
  label->ensurePolished();
  int widest = 0;
  for (const QString& line : box.text().split('\n'))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().width() * 3 / 4 : widest;
  label->setMinimumWidth(std::min(widest + 2, room));
}
