#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "Form.h"
#include "FullScreenView.h"

namespace {

// The buttons beside the content name their keys themselves: under the buttons, in the
// view's hint, each key with its button's caption in the order added, then what the
// window adds; and a press does what the key does.
TEST(FullScreenView, EachKeyButtonWritesItsKeyIntoTheHintAndPressesItsKey) {
  TForm form(nullptr);
  TFullScreenView view(form, 100, 100);
  std::vector<int> pressed;
  view.OnKey = [&](int key) { pressed.push_back(key); };
  view.AddKeyButton("もどる", VK_ESCAPE);
  view.AddKeyButton("あたらしい日", 'N');
  view.AddKeyButton("こたえ", VK_SPACE);
  view.ShowKeyHint("らんを クリック: その 気温");

  const auto* hint = view.Widget()->findChild<QLabel*>();
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->text().toStdString(),
            "Esc: もどる\nN: あたらしい日\nスペース: こたえ\nらんを クリック: その 気温");
  EXPECT_EQ(view.KeyHint("　"), "Esc: もどる　N: あたらしい日　スペース: こたえ");
  for (QPushButton* button : view.Widget()->findChildren<QPushButton*>())
    QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(pressed, (std::vector<int>{VK_ESCAPE, 'N', VK_SPACE}));
}

}  // namespace
