#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "Form.h"
#include "QtConvert.h"

namespace {

// On one line where the window is wide enough; wrapped to the window's width where not;
// its foot at `foot`.
void PlaceAbove(QLabel& notice, const QWidget& window, int foot) {
  const int widest = std::max(0, window.width() - 32);
  notice.setWordWrap(false);
  notice.setMinimumWidth(0);
  notice.setMaximumWidth(QWIDGETSIZE_MAX);
  notice.adjustSize();
  if (notice.width() > widest) {
    notice.setWordWrap(true);
    notice.setFixedWidth(widest);
    notice.adjustSize();
  }
  notice.move((window.width() - notice.width()) / 2, foot - notice.height());
}

}  // namespace

// A child of the window, not of its scrolled surface: it stays in view wherever the
// sheet is scrolled, and the sheet's painting never sees it.
void TForm::ShowNotice(const std::string& text) {
  QWidget* window = Widget();
  auto* notice = window->findChild<QLabel*>("Notice", Qt::FindDirectChildrenOnly);
  if (!notice) {
    notice = new QLabel(window);
    notice->setObjectName("Notice");
    notice->setAttribute(Qt::WA_TransparentForMouseEvents);
    notice->setStyleSheet(
        "QLabel { background: #fff8d0; color: black; border: 1px solid #a08000;"
        " border-radius: 4px; padding: 8px 16px; font-size: 15px; }");
    auto* timer = new QTimer(notice);
    timer->setObjectName("NoticeTimer");
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, notice, &QLabel::hide);
  }
  notice->setText(ToQString(text));
  const int foot = FNoticeFoot < 0 ? window->height() - 16
                                   : ContentOrigin().Y + static_cast<int>(FNoticeFoot * ContentScale());
  PlaceAbove(*notice, *window, foot);
  notice->show();
  notice->raise();
  notice->findChild<QTimer*>("NoticeTimer")->start(NoticeMilliseconds);
}
