/*
 * Checks how a TSpinEdit's text, its Value and OnChange agree, whether a change comes from code,
 * the keyboard, the arrows or an input method. The value tests use a bare control; the others
 * share a fixture that shows one in a window and records the text at each OnChange. Limits bind
 * what code writes and what a step reaches, not what is typed.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <climits>
#include <memory>

#include "Form.h"
#include "SpinEdit.h"

namespace {

class SpinEditFixture : public ::testing::Test {
 protected:
  SpinEditFixture() : Window(std::make_unique<TForm>(nullptr)), Spin(new TSpinEdit(Window.get())) {
    Spin->SetParent(Window.get());
    Spin->SetBounds(10, 10, 49, 21);
    Spin->SetMinValue(-20);
    Spin->SetMaxValue(200);
    Spin->SetIncrement(10);
    Spin->SetValue(50);
    // Attached after the value 50 is written, so Texts starts empty and holds only what a test
    // itself causes.
    Spin->OnChange = [this](TObject* sender) {
      Texts.push_back(Spin->Text());
      EXPECT_EQ(sender, Spin);
    };
    Window->SetBounds(0, 0, 200, 100);
    Window->Show();
  }

  QLineEdit* Edit() { return Spin->Widget()->findChild<QLineEdit*>(); }
  // Index 0 steps up and index 1 steps down.
  QToolButton* Arrow(int index) { return Spin->Widget()->findChildren<QToolButton*>().at(index); }
  void Type(const char* keys) {
    Edit()->setFocus();
    QTest::keyClicks(Edit(), keys);
  }
  // An input method commits text into the field, as Japanese full-width input does.
  void Commit(const QString& text) {
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(Edit(), &event);
  }
  // Goes through a key event, so the emptied text is itself a change and OnChange records "".
  void ClearByKeyboard() {
    Edit()->selectAll();
    QTest::keyClick(Edit(), Qt::Key_Backspace);
  }

  std::unique_ptr<TForm> Window;
  TSpinEdit* Spin;
  std::vector<std::string> Texts;
};

// Reading does not clamp: 300 stays 300 though MaxValue is 200. MinValue stands in only for text
// that is no whole 32-bit integer, so 2147483648, one past INT_MAX, reads as -20.
TEST(SpinEditValue, ReadsTheTextAsA32BitIntegerOrMinValue) {
  TSpinEdit spin(nullptr);
  spin.SetMinValue(-20);
  spin.SetMaxValue(200);
  const struct {
    const char* text;
    int value;
  } cases[] = {{"50", 50},
               {"050", 50},
               {"+7", 7},
               {"-13", -13},
               {"", -20},
               {"-", -20},
               {"+", -20},
               {".", -20},
               {"1-2", -20},
               {"99999999999", -20},
               {"1.5", -20},
               {" 5", -20},
               {"300", 300},
               {"2147483647", INT_MAX},
               {"-2147483648", INT_MIN},
               {"2147483648", -20}};
  for (const auto& c : cases) {
    spin.SetText(c.text);
    EXPECT_EQ(spin.Value(), c.value) << '"' << c.text << '"';
  }
}

TEST(SpinEditValue, WritingClampsUnlessTheLimitsAreEqual) {
  TSpinEdit spin(nullptr);
  spin.SetMinValue(-20);
  spin.SetMaxValue(200);
  spin.SetValue(300);
  EXPECT_EQ(spin.Text(), "200");
  spin.SetValue(-50);
  EXPECT_EQ(spin.Text(), "-20");
  // With both limits at -20 there is no range left to clamp to, so 1000 stands; only the 32-bit
  // bound still holds.
  spin.SetMaxValue(-20);
  spin.SetValue(1000);
  EXPECT_EQ(spin.Text(), "1000");
  spin.SetValue(static_cast<long long>(INT_MAX) + 10);
  EXPECT_EQ(spin.Text(), "2147483647");
}

TEST_F(SpinEditFixture, OnChangeRunsForEveryNewTextAndNeverForTheSame) {
  Spin->SetValue(50);
  EXPECT_TRUE(Texts.empty());
  Spin->SetValue(60);
  Spin->SetText("60");
  EXPECT_EQ(Texts, std::vector<std::string>{"60"});
  EXPECT_EQ(Edit()->text().toStdString(), "60");
}

TEST_F(SpinEditFixture, TypingRunsOnChangePerKeystroke) {
  ClearByKeyboard();
  Type("-");
  Type("8");
  Type("0");
  EXPECT_EQ(Texts, (std::vector<std::string>{"", "-", "-8", "-80"}));
  // Typing may pass the limits: -80 lies below MinValue -20 and is neither corrected nor refused.
  EXPECT_EQ(Spin->Value(), -80);
}

TEST_F(SpinEditFixture, KeyboardTakesOnlyDigitsSignsAndThePoint) {
  ClearByKeyboard();
  Type("a1b+c.-x ");
  QTest::sendKeyEvent(QTest::Click, Edit(), Qt::Key_unknown, QString("度"), Qt::NoModifier);
  EXPECT_EQ(Spin->Text(), "1+.-");
  // The characters pass one by one, but "1+.-" as a whole is no integer, so the value falls back
  // to MinValue.
  EXPECT_EQ(Spin->Value(), -20);
}

TEST_F(SpinEditFixture, UpDownKeysAndArrowsStepByIncrementWithinTheLimits) {
  Edit()->setFocus();
  QTest::keyClick(Edit(), Qt::Key_Up);
  EXPECT_EQ(Spin->Text(), "60");
  QTest::keyClick(Edit(), Qt::Key_Down);
  QTest::keyClick(Edit(), Qt::Key_Down);
  EXPECT_EQ(Spin->Text(), "40");
  QTest::mouseClick(Arrow(0), Qt::LeftButton);
  EXPECT_EQ(Spin->Text(), "50");
  QTest::mouseClick(Arrow(1), Qt::LeftButton);
  EXPECT_EQ(Spin->Text(), "40");
  Spin->SetValue(200);
  // Writing the limit is a change that gets recorded, so the list is emptied before the steps that
  // must change nothing.
  Texts.clear();
  QTest::mouseClick(Arrow(0), Qt::LeftButton);
  QTest::keyClick(Edit(), Qt::Key_Up);
  EXPECT_TRUE(Texts.empty());
  Spin->SetValue(-20);
  Texts.clear();
  QTest::keyClick(Edit(), Qt::Key_Down);
  EXPECT_TRUE(Texts.empty());
}

TEST_F(SpinEditFixture, HandlerWritingItsOwnValueRunsNested) {
  int depth = 0, deepest = 0;
  Spin->OnChange = [&](TObject*) {
    ++depth;
    deepest = std::max(deepest, depth);
    // "050" reads as 50, so the first run writes "50", a new text, and runs the handler again
    // inside itself. The second run writes "50" over "50", which is no change, and the nesting
    // ends at depth 2.
    Spin->SetValue(Spin->Value());
    --depth;
  };
  Edit()->selectAll();
  Edit()->insert("050");  // as a paste does
  EXPECT_EQ(Spin->Text(), "50");
  EXPECT_EQ(Edit()->text().toStdString(), "50");
  EXPECT_EQ(deepest, 2);
}

TEST_F(SpinEditFixture, InputMethodTextObeysTheKeyRule) {
  EXPECT_FALSE(Edit()->testAttribute(Qt::WA_InputMethodEnabled)) << "the field takes direct input";
  Edit()->setFocus();
  Edit()->selectAll();
  // One refused character refuses the whole commit: "5０" leaves no 5 behind, and the selected 50
  // stays.
  for (const QString& refused : {QString("５０"), QString("5０"), QString("度"), QString("ー")}) {
    Commit(refused);
    EXPECT_EQ(Spin->Text(), "50") << refused.toStdString();
  }
  EXPECT_TRUE(Texts.empty());
  // Selected anew so that the commit replaces 50 instead of joining it.
  Edit()->selectAll();
  Commit("-7");
  EXPECT_EQ(Spin->Text(), "-7");
}

}  // namespace
