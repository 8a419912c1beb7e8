#include <QAbstractButton>

#include "WorksheetFixture.h"

namespace {

// The rows of a group box's picture that a frame line crosses between the frame's left
// side and the items and caption, which begin further right.
std::vector<int> FrameRows(QWidget* box) {
  const QImage image = box->grab().toImage();
  const QRgb background = image.pixel(image.width() - 5, image.height() / 2);
  std::vector<int> rows;
  for (int y = 0; y < image.height(); ++y) {
    bool line = true;
    for (int x = 2; x <= 5 && line; ++x) line = image.pixel(x, y) != background;
    if (line) rows.push_back(y);
  }
  return rows;
}

class PanelFrames : public WorksheetFixture {};

// The caption sits on the frame's top line and every item lies below it, inside the frame.
TEST_F(PanelFrames, NoFrameLineCrossesARadioItem) {
  int groups = 0;
  for (TComponent* component : Form->Components()) {
    auto* group = dynamic_cast<TRadioGroup*>(component);
    if (!group) continue;
    ++groups;
    const std::vector<int> rows = FrameRows(group->Widget());
    ASSERT_GE(rows.size(), 2u) << group->Name() << ": no frame found";
    for (QAbstractButton* item : group->Widget()->findChildren<QAbstractButton*>()) {
      const QRect area = item->geometry();
      for (int row : rows)
        EXPECT_FALSE(row >= area.top() && row <= area.bottom())
            << group->Name() << ": a frame line at row " << row << " crosses " << item->text().toStdString();
    }
    const QRect first = group->Widget()->findChildren<QAbstractButton*>().constFirst()->geometry();
    EXPECT_LT(rows.front(), first.top()) << group->Name();
  }
  EXPECT_EQ(groups, 6);
}

}  // namespace
