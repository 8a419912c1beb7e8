#include <gtest/gtest.h>

#include <QFontMetrics>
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
  const QStringList lines = hint->text().split('\n');
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines.mid(0, 3).join('\n').toStdString(), "Esc: もどる\nN: あたらしい日\nスペース: こたえ");
  EXPECT_EQ(lines.mid(3).join(' ').toStdString(), "らんを クリック: その 気温");
  EXPECT_EQ(view.KeyHint("　"), "Esc: もどる　N: あたらしい日　スペース: こたえ");
  for (QPushButton* button : view.Widget()->findChildren<QPushButton*>())
    QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(pressed, (std::vector<int>{VK_ESCAPE, 'N', VK_SPACE}));
}

}  // namespace

namespace {

// On a netbook as on a projector the hint reads at 14 pixels or more, and its lines break
// at spaces only: each shown line fits the strip, so the label splits no word of it.
TEST(FullScreenView, TheHintReadsWellAndBreaksOnlyAtSpaces) {
  TForm form(nullptr);
  TFullScreenView view(form, 100, 100);
  view.AddKeyButton("もどる", VK_ESCAPE);
  view.AddKeyButton("あたらしい日", 'N');
  view.ShowKeyHint("らんを クリック: その 気温");
  const auto* hint = view.Widget()->findChild<QLabel*>();
  ASSERT_TRUE(hint);
  view.Widget()->showNormal();
  for (const QSize screen : {QSize(1024, 600), QSize(1366, 698), QSize(1920, 1080)}) {
    view.Widget()->resize(screen);
    const std::string name = std::to_string(screen.width());
    EXPECT_GE(hint->font().pixelSize(), 14) << name;
    const QFontMetrics metrics(hint->font());
    const QStringList lines = hint->text().split('\n');
    for (const QString& line : lines)
      EXPECT_LE(metrics.horizontalAdvance(line), hint->width()) << name << ": " << line.toStdString();
    EXPECT_EQ(lines.join(' ').toStdString(), "Esc: もどる N: あたらしい日 らんを クリック: その 気温") << name;
  }
}

}  // namespace
