#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "Form.h"
#include "RadioGroup.h"

namespace {

class RadioGroupFixture : public ::testing::Test {
 protected:
  RadioGroupFixture() : Window(std::make_unique<TForm>(nullptr)), Group(new TRadioGroup(Window.get())) {
    Group->SetParent(Window.get());
    Group->SetBounds(8, 8, 130, 73);
    Group->SetItems({"a", "b", "c"});
    Group->OnClick = [this](TObject* sender) {
      Clicks.push_back(Group->ItemIndex());
      EXPECT_EQ(sender, Group);
    };
    Window->SetBounds(0, 0, 300, 200);
    Window->Show();
  }

  QRadioButton* Button(int index) { return Group->Widget()->findChildren<QRadioButton*>().at(index); }

  std::unique_ptr<TForm> Window;
  TRadioGroup* Group;
  std::vector<int> Clicks;
};

TEST_F(RadioGroupFixture, StartsWithNoSelection) {
  EXPECT_EQ(Group->ItemIndex(), -1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(Button(i)->isChecked());
}

TEST_F(RadioGroupFixture, WritingADifferentIndexClicksOnceAtOnce) {
  Group->SetItemIndex(1);
  EXPECT_EQ(Clicks, std::vector<int>{1});
  Group->SetItemIndex(1);
  EXPECT_EQ(Clicks, std::vector<int>{1});
  EXPECT_TRUE(Button(1)->isChecked());
  Group->SetItemIndex(7);
  EXPECT_EQ(Group->ItemIndex(), 2);
  EXPECT_EQ(Clicks, (std::vector<int>{1, 2}));
}

TEST_F(RadioGroupFixture, UserClickRunsOnClickOnceAndOnTheSelectedItemNone) {
  QTest::mouseClick(Button(2), Qt::LeftButton, {}, QPoint(6, Button(2)->height() / 2));
  EXPECT_EQ(Clicks, std::vector<int>{2});
  QTest::mouseClick(Button(0), Qt::LeftButton, {}, QPoint(6, Button(0)->height() / 2));
  EXPECT_EQ(Clicks, (std::vector<int>{2, 0}));
  EXPECT_FALSE(Button(2)->isChecked());
  QTest::mouseClick(Button(0), Qt::LeftButton, {}, QPoint(6, Button(0)->height() / 2));
  EXPECT_EQ(Clicks, (std::vector<int>{2, 0}));
}

TEST_F(RadioGroupFixture, HandlerWritingAnotherIndexRunsNested) {
  std::vector<std::string> trace;
  Group->OnClick = [&](TObject*) {
    trace.push_back("enter " + std::to_string(Group->ItemIndex()));
    if (Group->ItemIndex() == 0) Group->SetItemIndex(2);
    trace.push_back("leave " + std::to_string(Group->ItemIndex()));
  };
  Group->SetItemIndex(0);
  EXPECT_EQ(trace, (std::vector<std::string>{"enter 0", "enter 2", "leave 2", "leave 2"}));
  EXPECT_TRUE(Button(2)->isChecked());
  EXPECT_FALSE(Button(0)->isChecked());
}

}  // namespace

namespace {

// The keyboard alone: the arrow keys choose the next or the previous item, one click
// each, the focus going with the choice; at either end they choose nothing.
TEST_F(RadioGroupFixture, ArrowKeysChooseTheNextOrPreviousItem) {
  QApplication::setActiveWindow(Window->Widget());
  Group->SetItemIndex(0);
  Clicks.clear();
  Button(0)->setFocus();
  QTest::keyClick(Button(0), Qt::Key_Down);
  EXPECT_EQ(Group->ItemIndex(), 1);
  EXPECT_TRUE(Button(1)->hasFocus());
  QTest::keyClick(Button(1), Qt::Key_Right);
  QTest::keyClick(Button(2), Qt::Key_Down);
  EXPECT_EQ(Group->ItemIndex(), 2) << "no item after the last";
  QTest::keyClick(Button(2), Qt::Key_Up);
  EXPECT_EQ(Clicks, (std::vector<int>{1, 2, 1}));
}

// A window scaled to fit the screen holds its content in a scene, where the application's
// focus is the view: the arrow keys still walk the whole group, as the keyboard sends them.
TEST_F(RadioGroupFixture, ArrowKeysWalkTheGroupInAWindowScaledToFit) {
  Window->SetScaleToFit(300, 200);
  QApplication::setActiveWindow(Window->Widget());
  Group->SetItemIndex(0);
  Button(0)->setFocus();
  ASSERT_TRUE(Button(0)->hasFocus());
  for (int press = 0; press < 2; ++press) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  EXPECT_EQ(Group->ItemIndex(), 2);
  EXPECT_TRUE(Button(2)->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
  EXPECT_EQ(Group->ItemIndex(), 1);
  EXPECT_TRUE(Button(1)->hasFocus());
}

// A handler that puts the choice back (the pupil said やめる) takes the focus frame back
// with it, so that the frame never stands on an item not chosen.
TEST_F(RadioGroupFixture, TheFocusStaysWithTheChoiceAHandlerPutsBack) {
  QApplication::setActiveWindow(Window->Widget());
  Group->SetItemIndex(0);
  Group->OnClick = [this](TObject*) {
    if (Group->ItemIndex() == 1) Group->SetItemIndex(0);
  };
  Button(0)->setFocus();
  QTest::keyClick(Button(0), Qt::Key_Right);
  EXPECT_EQ(Group->ItemIndex(), 0);
  EXPECT_TRUE(Button(0)->hasFocus());
  Group->OnClick = {};
  Group->SetItemIndex(2);
  EXPECT_TRUE(Button(2)->hasFocus()) << "a choice made by code while the group has the focus";
  // Made by code while another control has the focus, a choice leaves the focus there.
  QLineEdit other(Window->Widget());
  other.show();
  other.setFocus();
  Group->SetItemIndex(1);
  EXPECT_TRUE(other.hasFocus());
}

}  // namespace

namespace {

// For a child's finger: an item takes a tap anywhere in its row, not only on its circle
// and words, and a group may choose a larger circle, drawn whole at that size.
TEST_F(RadioGroupFixture, AnItemTakesATapAnywhereInItsRow) {
  Group->SetBounds(8, 8, 260, 120);
  for (int i = 0; i < 3; ++i) {
    QRadioButton* item = Button(i);
    const int right = item->width() - 2, bottom = item->height() - 2;
    for (const QPoint at : {QPoint(1, 1), QPoint(right, 1), QPoint(1, bottom), QPoint(right, bottom)}) {
      Group->SetItemIndex(-1);
      QTest::mouseClick(item, Qt::LeftButton, {}, at);
      EXPECT_EQ(Group->ItemIndex(), i) << "item " << i << " at " << at.x() << "," << at.y();
    }
  }
}

TEST_F(RadioGroupFixture, AChosenIndicatorSizeDrawsTheCircleThatLarge) {
  Group->SetItems({""});
  Group->SetBounds(8, 8, 120, 60);
  for (const int size : {0, 24, 32}) {
    Group->SetIndicatorSize(size);
    const QImage image = Button(0)->grab().toImage();
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 220) ink |= QRect(x, y, 1, 1);
    if (size == 0) {
      EXPECT_GT(ink.height(), 6) << "the style's own circle";
      EXPECT_LT(ink.height(), 20) << "the style's own circle";
      continue;
    }
    EXPECT_GE(ink.height(), size - 2) << size;
    EXPECT_LE(ink.height(), size) << size;
    EXPECT_NEAR(ink.width(), ink.height(), 1) << size << ": round";
    EXPECT_NEAR(ink.center().y(), image.height() / 2, 1) << size << ": in the middle of its row";
  }
}

}  // namespace
