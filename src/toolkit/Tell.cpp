#include "Tell.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "Form.h"
#include "QtConvert.h"

namespace {

// A sentence to a line, each line whole where the screen allows: Qt would break Japanese
// anywhere, even inside a word.
void LayOut(QMessageBox& box, const std::string& message) {
  QString text = ToQString(message);
  text.replace("。", "。\n");
  box.setText(text.trimmed());
  auto* label = box.findChild<QLabel*>("qt_msgbox_label");
  if (!label) return;
  label->ensurePolished();
  int widest = 0;
  for (const QString& line : box.text().split('\n'))
    widest = std::max(widest, label->fontMetrics().horizontalAdvance(line));
  const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
  const int room = screen ? screen->availableGeometry().width() * 3 / 4 : widest;
  label->setMinimumWidth(std::min(widest + 2, room));
}

}  // namespace

void Tell(const TForm& over, const std::string& message, const std::string& close) {
  QMessageBox box(QMessageBox::Information, over.Widget()->windowTitle(), QString(), QMessageBox::NoButton,
                  over.Widget());
  // Large enough for a child's finger and eyes, as the name question is.
  box.setStyleSheet("QWidget { font-size: 20px; } QPushButton { min-height: 44px; min-width: 120px; }");
  LayOut(box, message);
  QPushButton* button = box.addButton(ToQString(close), QMessageBox::AcceptRole);
  box.setDefaultButton(button);
  box.setEscapeButton(button);
  box.exec();
}
