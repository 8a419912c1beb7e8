#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QWindow>

#include "FullScreenView.h"
#include "WorksheetFixture.h"

namespace {

// The sheet on the classroom's screen, through real keys and clicks.
class Presenting : public WorksheetFixture {
 protected:
  QWidget* View() const { return Form->FullScreen->Widget(); }
  void Open() {
    QApplication::setActiveWindow(Form->Widget());
    QTest::keyClick(Form->Widget(), Qt::Key_F11);
    ASSERT_TRUE(Form->FullScreen && Form->FullScreen->Showing());
  }
  // A click on gauge i's blank, as the view shows it.
  void ClickBlank(int index) {
    const TLabel& blank = *Form->AnswerBlank(index);
    const double scale = Form->FullScreen->Scale();
    const auto origin = Form->FullScreen->Origin();
    const QPointF at =
        QPointF(origin.X, origin.Y) +
        QPointF(blank.Left() + blank.Width() / 2.0, blank.Top() + blank.Height() / 2.0) * scale;
    QTest::mouseClick(View(), Qt::LeftButton, {}, at.toPoint());
  }
  std::string Blank(int index) const { return Form->AnswerBlank(index)->Caption(); }
};

TEST_F(Presenting, F11ShowsTheSheetAloneAndEscReturnsToTheWindowAsItWas) {
  ClickButton(Form->ButtonRadioGroupStartClose);
  Open();
  EXPECT_FALSE(Form->PanelButtons->Visible()) << "the sheet alone";
  QTest::keyClick(View(), Qt::Key_Escape);
  EXPECT_FALSE(Form->FullScreen->Showing());
  EXPECT_TRUE(Form->PanelButtons->Visible());
  EXPECT_FALSE(Form->GroupBoxStart->Visible()) << "closed before, closed after";
  Open();
  QTest::keyClick(View(), Qt::Key_F11);
  EXPECT_FALSE(Form->FullScreen->Showing());
}

TEST_F(Presenting, ABlankShowsItsAnswerOnAClickSpaceShowsAllAndNDrawsNewOnes) {
  const std::string empty = Blank(2);
  Open();
  ClickBlank(2);
  EXPECT_NE(Blank(2).find(std::to_string(Form->Gauge(2)->Value()) + "度"), std::string::npos);
  EXPECT_EQ(Blank(1), empty);
  ClickBlank(2);
  EXPECT_EQ(Blank(2), empty);
  QTest::keyClick(View(), Qt::Key_Space);
  for (int i = 1; i <= kGaugeCount; ++i)
    EXPECT_NE(Blank(i).find(std::to_string(Form->Gauge(i)->Value()) + "度"), std::string::npos) << i;
  QTest::keyClick(View(), Qt::Key_Space);
  for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(Blank(i), empty) << "Space again hides all six: " << i;
  QTest::keyClick(View(), Qt::Key_Space);
  const int draws = Draws;
  QTest::keyClick(View(), Qt::Key_N);
  EXPECT_EQ(Draws, draws + 1);
  for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(Blank(i), empty) << "new temperatures clear the answers";
  QTest::keyClick(View(), Qt::Key_Space);
  QTest::keyClick(View(), Qt::Key_Escape);
  for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(Blank(i), empty) << "the window gets its blanks back";
}

// A tap on a blank, as a touch screen delivers it to the view's window.
TEST_F(Presenting, ATapOnABlankShowsItsAnswer) {
  Open();
  View()->showNormal();
  View()->resize(1083, 743);
  QPointingDevice* screen = QTest::createTouchDevice();
  const TLabel& blank = *Form->AnswerBlank(4);
  const double scale = Form->FullScreen->Scale();
  const auto origin = Form->FullScreen->Origin();
  const QPoint at(int(origin.X + (blank.Left() + blank.Width() / 2) * scale),
                  int(origin.Y + (blank.Top() + blank.Height() / 2) * scale));
  QWindow* window = View()->windowHandle();
  QTest::touchEvent(window, screen).press(0, at, window);
  QTest::touchEvent(window, screen).release(0, at, window);
  QApplication::processEvents();
  EXPECT_NE(Blank(4).find(std::to_string(Form->Gauge(4)->Value()) + "度"), std::string::npos) << Blank(4);
}

// Painted at the view's scale, not stretched: at 2.3 times a scale line's edges are as
// sharp as at 1, every pixel across the lines either line or board, nothing between; and
// on a small screen (0.81 times) no line thinner than a pixel is lost.
TEST_F(Presenting, TheSheetIsPaintedAtTheScaleNotStretched) {
  Open();
  View()->showNormal();
  for (const double wanted : {2.3, 0.81}) {
    // Wide enough that the height sets the scale, beside the buttons' strip.
    View()->resize(int(1083 * wanted) + 400, int(743 * wanted));
    const double scale = Form->FullScreen->Scale();
    const auto origin = Form->FullScreen->Origin();
    ASSERT_NEAR(scale, wanted, 0.01);
    const QImage image = View()->grab().toImage();
    const int x = int(origin.X + 116 * scale);  // through the long and middle lines of gauge 1
    int lines = 0, between = 0;
    bool inLine = false;
    for (int y = int(origin.Y + 90 * scale); y < int(origin.Y + 630 * scale); ++y) {
      const int gray = qGray(image.pixel(x, y));
      if (gray > 60 && gray < 200) ++between;
      if (gray <= 60 && !inLine) ++lines;
      inLine = gray <= 60;
    }
    EXPECT_EQ(lines, 15) << scale << ": every long and middle line of the scale -20..50";
    EXPECT_EQ(between, 0) << scale << ": no blurred edge";
  }
}

// At every scale lines of one kind are equally thick and evenly spaced: children counting
// lines read meaning into a thick one or a wide gap. Through gauge 1's 1-degree lines,
// every line is as thick as the first, and neighbouring gaps differ by a pixel at most.
TEST_F(Presenting, ScaleLinesAreEvenAtEveryScale) {
  Open();
  View()->showNormal();
  for (const double wanted : {0.81, 1.45, 2.9}) {
    View()->resize(int(1083 * wanted) + 400, int(743 * wanted));
    const double scale = Form->FullScreen->Scale();
    const auto origin = Form->FullScreen->Origin();
    const QImage image = View()->grab().toImage();
    const int x = int(origin.X + 137.5 * scale);  // right of the tube, through every line
    std::vector<int> runs, starts;
    int run = 0;
    int y = int(origin.Y + 100 * scale);
    while (qGray(image.pixel(x, y)) <= 60) ++y;  // a line cut by the start is no measure
    for (; y < int(origin.Y + 600 * scale); ++y) {
      if (qGray(image.pixel(x, y)) <= 60) {
        if (!run) starts.push_back(y);
        ++run;
      } else {
        if (run) runs.push_back(run);
        run = 0;
      }
    }
    ASSERT_GE(runs.size(), 50u) << scale;
    for (int thickness : runs) EXPECT_EQ(thickness, runs.front()) << scale;
    for (std::size_t i = 2; i < starts.size(); ++i) {
      const int gap = starts[i] - starts[i - 1], before = starts[i - 1] - starts[i - 2];
      EXPECT_LE(std::abs(gap - before), 1) << scale << ": gaps " << before << " and " << gap << " at " << starts[i];
    }
  }
}

}  // namespace

namespace {

QPushButton* ViewButton(QWidget* view, const QString& caption) {
  for (QPushButton* button : view->findChildren<QPushButton*>())
    if (button->text() == caption) return button;
  return nullptr;
}

// By touch alone: large buttons beside the sheet show the answers and leave, on a
// projector's screen, clear of the sheet.
TEST_F(Presenting, TouchButtonsBesideTheSheetDoWhatTheKeysDo) {
  Open();
  View()->showNormal();
  View()->resize(1920, 1080);
  const std::string empty = Blank(1);
  QPushButton* answers = ViewButton(View(), "こたえ");
  QPushButton* leave = ViewButton(View(), "もどる");
  ASSERT_TRUE(answers && leave && ViewButton(View(), "あたらしい温度"));
  const double right = Form->FullScreen->Origin().X + 1083 * Form->FullScreen->Scale();
  for (QPushButton* button : {answers, leave}) {
    EXPECT_GE(button->height(), 48);
    EXPECT_GE(button->x(), right) << "out of the sheet's way";
  }
  QTest::mouseClick(answers, Qt::LeftButton);
  EXPECT_NE(Blank(1), empty);
  EXPECT_TRUE(View()->hasFocus() || !answers->hasFocus()) << "the keys stay with the view";
  QTest::mouseClick(leave, Qt::LeftButton);
  EXPECT_FALSE(Form->FullScreen->Showing());
  EXPECT_EQ(Blank(1), empty);
}

}  // namespace
