#include <gtest/gtest.h>

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <functional>
#include <string>

#include "AskName.h"
#include "Confirm.h"
#include "Form.h"
#include "PopupMenu.h"
#include "Tell.h"

namespace {

// Reads the next dialog or menu that opens, then closes it with Esc.
class ReadWhenOpen {
 public:
  explicit ReadWhenOpen(std::function<void(QWidget&)> read) : FRead(std::move(read)) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] {
      QWidget* open = QApplication::activePopupWidget();
      if (!open) open = QApplication::activeModalWidget();
      // A dialog frames its focused button only once it is the active window, which a
      // busy machine may make it a moment after it shows.
      if (!open || !open->isVisible() || (!qobject_cast<QMenu*>(open) && !open->isActiveWindow())) return;
      FTimer.stop();
      FRead(*open);
      QTest::keyClick(open, Qt::Key_Escape);
    });
    FTimer.start(10);
  }

 private:
  std::function<void(QWidget&)> FRead;
  QTimer FTimer;
};

// How many pixels of the focus frame's blue lie inside a widget.
int FocusFramePixels(QWidget& dialog, const QWidget& target) {
  const QImage image = dialog.grab().toImage();
  const QRect area(target.mapTo(&dialog, QPoint(0, 0)), target.size());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += image.pixel(x, y) == qRgb(0, 102, 204);
  return count;
}

// The dialogs and the menu over a pupil's window show unscaled on every screen: on a
// netbook (1024x600) as anywhere, every target is at least 28 pixels tall for a child's
// finger, the rows of a list and of a menu too, and the button that the keys reach is
// framed as every other control is.
TEST(TouchTargets, EveryTargetOfTheDialogsAndTheMenuTakesAFinger) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 1024, 600);
  form.Show();
  TPopupMenu menu(nullptr);
  for (const char* caption : {"いんさつ(&P)", "PDFに かきだす(&D)", "ぜんがめん(&F)"}) menu.Add(caption, {});
  const struct {
    const char* Name;
    std::function<void()> Open;
  } popups[] = {
      {"confirmation", [&] { Confirm(form, "かいた こたえが きえます。れんしゅうを かえますか。", "かえる", "やめる"); }},
      {"name", [&] { AskName(form, "なまえを かくか、▼を おして えらんでね。", {"たろう", "はなこ"}, "はじめる", "なまえなしで"); }},
      {"name without a list", [&] { AskName(form, "なまえを かいてね。", {}, "はじめる", "なまえなしで"); }},
      {"notice", [&] { Tell(form, "せいせきを のこせません。せんせいに しらせてね。", "とじる"); }},
      {"menu", [&] { menu.Popup(100, 100); }},
  };
  for (const auto& popup : popups) {
    int targets = 0;
    ReadWhenOpen read([&](QWidget& open) {
      if (const char* keep = std::getenv("TOUCH_SHOT")) open.grab().save(QString(keep) + popup.Name + ".png");
      if (auto* rows = qobject_cast<QMenu*>(&open)) {
        for (QAction* row : rows->actions()) {
          ++targets;
          EXPECT_GE(rows->actionGeometry(row).height(), 28) << popup.Name << ": " << row->text().toStdString();
        }
        return;
      }
      for (const QComboBox* names : open.findChildren<QComboBox*>()) {
        ++targets;
        EXPECT_GE(names->height(), 28) << popup.Name << ": the box";
        for (int row = 0; row < names->count(); ++row)
          EXPECT_GE(names->view()->sizeHintForRow(row), 28) << popup.Name << ": the list's row " << row;
      }
      for (const QLineEdit* name : open.findChildren<QLineEdit*>(Qt::FindDirectChildrenOnly)) {
        ++targets;
        EXPECT_GE(name->height(), 28) << popup.Name << ": the box";
      }
      for (QPushButton* button : open.findChildren<QPushButton*>()) {
        ++targets;
        EXPECT_GE(button->height(), 28) << popup.Name << ": " << button->text().toStdString();
        button->setFocus();
        EXPECT_GT(FocusFramePixels(open, *button), 2 * button->width())
            << popup.Name << ": the focus frame on " << button->text().toStdString();
      }
    });
    popup.Open();
    EXPECT_GT(targets, 0) << popup.Name;
  }
}

}  // namespace
