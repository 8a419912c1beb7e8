#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <string>

#include "Form.h"

// Watches for the next message that Tell shows over a window: waits until the time that a
// notice would have gone by itself has passed, reads the message, and closes it by
// `close`, its one button by default.
class ToldWatcher {
 public:
  using TClose = std::function<void(QMessageBox& box, QPushButton& button)>;
  explicit ToldWatcher(TClose close = [](QMessageBox&, QPushButton& button) { button.click(); })
      : FClose(std::move(close)) {
    FTimer.setSingleShot(true);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Read(); });
    FTimer.start(0);
  }

  std::string Text;
  std::string Button;
  int ButtonHeight = 0;
  bool ShownAfterNotice = false;
  bool Closed = false;

 private:
  void Read() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      // Not up yet; a test that shows none leaves the watcher waiting in vain.
      FTimer.start(10);
      return;
    }
    QTest::qWait(TForm::NoticeMilliseconds + 200);
    Text = QString(box->text()).remove('\n').toStdString();  // as said, its line breaks aside
    ShownAfterNotice = box->isVisible();
    auto* button = qobject_cast<QPushButton*>(box->buttons().value(0));
    if (!button || box->buttons().size() != 1) {
      ADD_FAILURE() << "one button";
      box->done(0);
      return;
    }
    Button = button->text().toStdString();
    ButtonHeight = button->height();
    FClose(*box, *button);
    QTest::qWait(50);
    Closed = !box->isVisible();
    if (!Closed) box->done(0);
  }

  TClose FClose;
  QTimer FTimer;
};
