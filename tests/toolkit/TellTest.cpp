/*
 * Opens a message with Tell once for each way of closing it, and checks its text, its button and
 * that it outlasts a notice. A ToldWatcher does the closing and keeps what it saw for the checks.
 */
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPointingDevice>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>

#include "Form.h"
#include "ScopedValue.h"
#include "Tell.h"
#include "Told.h"

namespace {

// A message that must not be missed stays past the time a notice goes by itself, and
// closes by its one button whichever way a person reaches it.
TEST(Tell, StaysUntilItsButtonIsPressedByKeyPointerOrTouch) {
  // A notice's time is cut to 100 ms, so outlasting it takes little waiting.
  const ScopedValue<int> shortNotice(TForm::NoticeMilliseconds, 100);
  TForm form(nullptr);
  form.Show();
  // Builds a closing step that sends one key to whatever has the focus in the box.
  const auto key = [](Qt::Key key) {
    return [key](QMessageBox& box, QPushButton&) { QTest::keyClick(box.focusWidget(), key); };
  };
  const struct {
    const char* Way;
    ToldWatcher::TClose Close;
  } ways[] = {
      {"Enter", key(Qt::Key_Return)},
      {"Space", key(Qt::Key_Space)},
      {"Esc", key(Qt::Key_Escape)},
      {"Tab, then Space",
       [](QMessageBox& box, QPushButton&) {
         // The focus is asked for again after Tab, so Space goes where Tab led.
         QTest::keyClick(box.focusWidget(), Qt::Key_Tab);
         QTest::keyClick(box.focusWidget(), Qt::Key_Space);
       }},
      {"click", [](QMessageBox&, QPushButton& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
      {"tap",
       [](QMessageBox& box, QPushButton& button) {
         // Touch points are given in the window's coordinates, so the button's centre is mapped to
         // the box first.
         QWindow* window = box.windowHandle();
         const QPoint at = button.mapTo(&box, button.rect().center());
         QPointingDevice* screen = QTest::createTouchDevice();
         QTest::touchEvent(window, screen).press(0, at, window);
         QTest::touchEvent(window, screen).release(0, at, window);
       }},
  };
  for (const auto& way : ways) {
    // Must stand before Tell, which opens the message; its findings are read once Tell returns.
    ToldWatcher told(way.Close);
    Tell(form, "せいせきを のこせません。", "とじる");
    EXPECT_EQ(told.Text, "せいせきを のこせません。") << way.Way;
    EXPECT_TRUE(told.ShownAfterNotice) << way.Way;
    EXPECT_EQ(told.Button, "とじる") << way.Way;
    EXPECT_GE(told.ButtonHeight, 28) << way.Way << ": a target for a finger";
    EXPECT_TRUE(told.Closed) << way.Way;
  }
}

}  // namespace
