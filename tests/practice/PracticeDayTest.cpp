#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>
#include <chrono>
#include <functional>

#include "NewPractice.h"
#include "ResultStore.h"
#include "Told.h"
#include "UiThread.h"
#include "UnitPractice.h"
#include "WorksheetFixture.h"

namespace {

// The day's exercise in the practice window, answered through its real widgets: keys,
// the pointer and touch, as a pupil's machine delivers them.
class PracticeDay : public WorksheetFixture {
 public:
  PracticeDay() : Practice(&NewPractice(*Form)) {
    QApplication::setActiveWindow(Practice->Widget());
    Practice->KeepRoundsIn(TRoundKeeper(Folder.path().toStdString()));
    Pick(Practice->RadioGroupExercise, 2);
  }

  int Value(int hour) const { return Practice->Day().Values[static_cast<std::size_t>(hour)]; }
  QWidget* Graph() const { return Practice->DayGraph->Widget(); }
  // Where hour i's point at a temperature lies in the graph.
  QPoint OnGraph(int hour, int value) const {
    const TPoint at = DayGraphPoint(Practice->DayGraph->Place(), Practice->DayGraph->Range(), hour, value);
    return {at.X, at.Y};
  }
  // The widget with the focus inside the scaled content.
  QWidget* Focused() const { return Practice->ClientWidget()->focusWidget(); }
  std::optional<int> Point(int hour) const { return Practice->DayGraph->Points()[static_cast<std::size_t>(hour)]; }
  void Type(QWidget* blank, const std::string& text) {
    blank->setFocus();
    static_cast<QLineEdit*>(blank)->selectAll();
    for (const QChar character : QString::fromStdString(text))
      QTest::sendKeyEvent(QTest::Click, blank, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
  void Press(QWidget* widget, int key) { QTest::keyClick(widget, static_cast<Qt::Key>(key)); }
  void Click(QPoint inGraph) { QTest::mouseClick(Graph(), Qt::LeftButton, {}, inGraph); }
  // A tap as the window system delivers it: to the window, where the graph shows the point.
  void Tap(QPoint inGraph) {
    const double scale = Practice->ContentScale();
    const TPoint origin = Practice->ContentOrigin();
    const TDayGraph& graph = *Practice->DayGraph;
    const QPoint at(int(origin.X + (graph.Left() + inGraph.x()) * scale),
                    int(origin.Y + (graph.Top() + inGraph.y()) * scale));
    QWindow* window = Practice->Widget()->windowHandle();
    QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(window, screen).press(0, at, window);
    QTest::touchEvent(window, screen).release(0, at, window);
    QApplication::processEvents();
  }

  QTemporaryDir Folder;
  TFormPractice* Practice;
};

TEST_F(PracticeDay, ShowsTheDayOnItsThermometersWithTheGraphOnItsOwnPage) {
  ASSERT_EQ(Practice->Round().Exercise(), exDay);
  EXPECT_EQ(Practice->LabelTitle->Caption(), "おんどけいを よんで、きおんを かきましょう");
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_EQ(Practice->Gauge(i)->Value(), Value(i - 1)) << "the thermometers show the day";
    EXPECT_EQ(Practice->Hour(i)->Caption(), std::to_string(kFirstHour + i - 1) + "時");
  }
  EXPECT_FALSE(Practice->DayGraph->Visible()) << "the graph waits on its page";
}

// Enter goes from blank to blank, and on to the graph only after the last one.
TEST_F(PracticeDay, ReadingsGoOnByEnterToTheGraphAfterTheLast) {
  for (int i = 1; i <= kGaugeCount; ++i) {
    Type(Practice->Answer(i)->Widget(), std::to_string(Value(i - 1)));
    Press(Practice->Answer(i)->Widget(), Qt::Key_Return);
    if (i == kGaugeCount) break;
    EXPECT_FALSE(Practice->ShowsGraph()) << "Enter in blank " << i;
    EXPECT_EQ(Focused(), Practice->Answer(i + 1)->Widget()) << "Enter in blank " << i;
  }
  ASSERT_TRUE(Practice->ShowsGraph());
  EXPECT_FALSE(Practice->Gauge(1)->Visible());
  EXPECT_TRUE(Practice->Answer(1)->Visible()) << "the table stays under the graph";
  EXPECT_TRUE(Graph()->hasFocus());
  EXPECT_EQ(Practice->LabelQuestionChange->Caption().rfind("② 9時から 14時までに 何度 ", 0), 0u);
}

// Each way a pupil places a point: the keys, the pointer, a tap, a second press that
// moves it, a press off the line that snaps to the nearest degree.
struct PointCase {
  const char* Way;
  int Hour;
  std::function<void(PracticeDay&, int hour, int value)> Place;
  int Offset;  // where the point ends, from the hour's temperature
};

TEST_F(PracticeDay, PlacesAPointByKeysPointerAndTouch) {
  const PointCase cases[] = {
      {"keys", 0,
       [](PracticeDay& t, int, int value) {
         t.Press(t.Graph(), Qt::Key_Up);
         while (t.Point(0) < value) t.Press(t.Graph(), Qt::Key_Up);
         while (t.Point(0) > value) t.Press(t.Graph(), Qt::Key_Down);
       },
       0},
      {"pointer", 1, [](PracticeDay& t, int hour, int value) { t.Click(t.OnGraph(hour, value)); }, 0},
      {"touch", 2, [](PracticeDay& t, int hour, int value) { t.Tap(t.OnGraph(hour, value)); }, 0},
      {"moved by a second press", 3,
       [](PracticeDay& t, int hour, int value) {
         t.Click(t.OnGraph(hour, value + 2));
         t.Click(t.OnGraph(hour, value));
       },
       0},
      {"snapped", 4, [](PracticeDay& t, int hour, int value) { t.Click(t.OnGraph(hour, value - 1) + QPoint(3, 2)); }, -1},
  };
  ClickButton(Practice->ButtonPage);
  for (const PointCase& c : cases) {
    c.Place(*this, c.Hour, Value(c.Hour));
    EXPECT_EQ(Point(c.Hour), Value(c.Hour) + c.Offset) << c.Way;
  }
  EXPECT_EQ(Point(5), std::nullopt);
}

// Left and Right choose the hour without placing anything; the first Up or Down at an
// hour puts its point where the hour before has one.
TEST_F(PracticeDay, TheKeysChooseAnHourAndStartFromTheHourBefore) {
  ClickButton(Practice->ButtonPage);
  Click(OnGraph(0, Value(0)));
  Press(Graph(), Qt::Key_Right);
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 1);
  EXPECT_EQ(Point(1), std::nullopt);
  Press(Graph(), Qt::Key_Up);
  EXPECT_EQ(Point(1), Value(0)) << "the first press starts from 9時's point";
  Press(Graph(), Qt::Key_Up);
  EXPECT_EQ(Point(1), Value(0) + 1);
  for (int hour = 1; hour < 5; ++hour) Press(Graph(), Qt::Key_Right);
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 5);
  EXPECT_EQ(Point(5), std::nullopt);
  for (int hour = 5; hour > 0; --hour) Press(Graph(), Qt::Key_Left);
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 0);
}

// Enter goes on from the graph through the questions and marks after the last.
TEST_F(PracticeDay, TheQuestionsGoOnByEnterAndMarkAfterTheLast) {
  ClickButton(Practice->ButtonPage);
  Press(Graph(), Qt::Key_Return);
  ASSERT_TRUE(Practice->RadioGroupHottest->Widget()->isAncestorOf(Focused()));
  const QImage shown = Focused()->grab().toImage();
  EXPECT_EQ(shown.pixelColor(1, shown.height() / 2), QColor(0, 102, 204)) << "the item that the keys reach is framed";
  Pick(Practice->RadioGroupHottest, HottestHour(Practice->Day()) - kFirstHour);
  Press(Focused(), Qt::Key_Return);
  ASSERT_EQ(Focused(), Practice->EditChange->Widget());
  Type(Practice->EditChange->Widget(), std::to_string(std::abs(DayChange(Practice->Day()))) + "ど");
  Press(Practice->EditChange->Widget(), Qt::Key_Return);
  ASSERT_TRUE(Practice->RadioGroupWeather->Widget()->isAncestorOf(Focused()));
  EXPECT_EQ(Practice->LabelScore->Caption(), "") << "not marked before the last question";
  Pick(Practice->RadioGroupWeather, Practice->Day().Weather);
  Press(Focused(), Qt::Key_Return);
  EXPECT_EQ(Practice->LabelScore->Caption(), "15もんちゅう 3もん せいかい");
}

// Marked: 6 readings, 5 points, 3 answers; the unplaced point waits with a hint; a wrong
// one stays put, is kept, and only the wrong ones are asked again.
TEST_F(PracticeDay, MarksKeepsAndAsksTheWrongOnesAgain) {
  for (int i = 1; i <= kGaugeCount; ++i) Type(Practice->Answer(i)->Widget(), std::to_string(Value(i - 1) + (i == kGaugeCount ? 1 : 0)));
  ClickButton(Practice->ButtonPage);
  for (int hour = 0; hour < 5; ++hour) Click(OnGraph(hour, Value(hour) - (hour == 4 ? 1 : 0)));
  Pick(Practice->RadioGroupHottest, HottestHour(Practice->Day()) - kFirstHour);
  Type(Practice->EditChange->Widget(), std::to_string(std::abs(DayChange(Practice->Day()))));
  const int wrongWeather = (Practice->Day().Weather + 1) % kWeatherCount;
  Pick(Practice->RadioGroupWeather, wrongWeather);
  ClickButton(Practice->ButtonMark);

  EXPECT_EQ(Practice->LabelScore->Caption(), "15もんちゅう 11もん せいかい");
  EXPECT_EQ(Practice->Mark(1)->Caption(), "○");
  EXPECT_EQ(Practice->Mark(6)->Caption(), "×");
  EXPECT_EQ(Practice->Correction(6)->Caption(), "こたえ " + std::to_string(Value(5)) + "度");
  EXPECT_EQ(Practice->Round().Question(kDayFirstPoint).State, qsRight);
  EXPECT_EQ(Practice->Round().Question(kDayFirstPoint + 4).State, qsWrong);
  EXPECT_EQ(Practice->Round().Question(kDayFirstPoint + 5).State, qsOpen);
  EXPECT_EQ(Practice->LabelGraphHint->Caption(), "グラフに てんを おきましょう");
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 5) << "the keys go on with the hour still to draw";
  EXPECT_EQ(Practice->LabelMarkHottest->Caption(), "○");
  EXPECT_EQ(Practice->LabelMarkChange->Caption(), "○");
  EXPECT_EQ(Practice->LabelMarkWeather->Caption(), "×");
  EXPECT_EQ(Practice->LabelCorrectionWeather->Caption(), std::string("こたえ ") + WeatherName(Practice->Day().Weather));
  Click(OnGraph(4, Value(4)));
  EXPECT_EQ(Point(4), Value(4) - 1) << "a wrong point cannot be moved until it is asked again";

  ASSERT_TRUE(WaitWhilePainting([&] { return Practice->AllRoundsKept(); }, std::chrono::seconds(10)));
  const auto loaded = TResultStore(Folder.path().toStdString()).Load();
  ASSERT_EQ(loaded.Records.size(), 1u);
  const TRoundRecord& kept = loaded.Records[0];
  EXPECT_EQ(kept.Exercise, exDay);
  ASSERT_EQ(kept.Answers.size(), static_cast<std::size_t>(kDayQuestionCount));
  EXPECT_EQ(kept.Answers[kDayFirstPoint + 3], (TAnswerRecord{Value(4), "", mkWrong, Value(4) - 1}));
  EXPECT_EQ(kept.Answers[kDayWeatherQuestion - 1].Chosen, wrongWeather);

  ClickButton(Practice->ButtonRetry);
  EXPECT_EQ(Point(4), std::nullopt);
  EXPECT_EQ(Point(3), Value(3)) << "a right point stays";
  EXPECT_EQ(Practice->RadioGroupWeather->ItemIndex(), -1);
  EXPECT_EQ(Practice->RadioGroupHottest->ItemIndex(), HottestHour(Practice->Day()) - kFirstHour);
  EXPECT_TRUE(Practice->Answer(6)->Widget()->hasFocus());
}

// The reading right at last and the point wrong again: the point is asked first, its
// hour chosen, and the keys pass over the hours marked right.
TEST_F(PracticeDay, AnotherTryAtAPointChoosesItsHour) {
  for (int i = 1; i <= kGaugeCount; ++i) Type(Practice->Answer(i)->Widget(), std::to_string(Value(i - 1)));
  ClickButton(Practice->ButtonPage);
  for (int hour = 0; hour < 5; ++hour) Click(OnGraph(hour, Value(hour) + (hour == 4 ? 1 : 0)));
  Practice->DayGraph->ChooseHour(0);
  ClickButton(Practice->ButtonMark);
  ClickButton(Practice->ButtonRetry);
  EXPECT_TRUE(Practice->ShowsGraph());
  EXPECT_TRUE(Graph()->hasFocus());
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 4);
  Press(Graph(), Qt::Key_Left);
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 4);
  Press(Graph(), Qt::Key_Right);
  EXPECT_EQ(Practice->DayGraph->ChosenHour(), 5);
}

// A question asked again turns to the page that holds it, wherever the pupil is.
TEST_F(PracticeDay, AnotherTryAtTheChangeTurnsToTheGraphsPage) {
  for (int i = 1; i <= kGaugeCount; ++i) Type(Practice->Answer(i)->Widget(), std::to_string(Value(i - 1)));
  ClickButton(Practice->ButtonPage);
  for (int hour = 0; hour < kGaugeCount; ++hour) Click(OnGraph(hour, Value(hour)));
  Pick(Practice->RadioGroupHottest, HottestHour(Practice->Day()) - kFirstHour);
  Type(Practice->EditChange->Widget(), std::to_string(std::abs(DayChange(Practice->Day())) + 1));
  Pick(Practice->RadioGroupWeather, Practice->Day().Weather);
  ClickButton(Practice->ButtonMark);
  ClickButton(Practice->ButtonPage);
  ASSERT_FALSE(Practice->ShowsGraph());
  ClickButton(Practice->ButtonRetry);
  EXPECT_TRUE(Practice->ShowsGraph());
  EXPECT_EQ(Focused(), Practice->EditChange->Widget());
}

// The pages change by their button, and the keys reach the one shown.
TEST_F(PracticeDay, TheButtonTurnsThePages) {
  ClickButton(Practice->ButtonPage);
  EXPECT_TRUE(Practice->ShowsGraph());
  EXPECT_EQ(Practice->LabelTitle->Caption(), "グラフに かいて、しつもんに こたえましょう");
  EXPECT_TRUE(Graph()->hasFocus());
  ClickButton(Practice->ButtonPage);
  EXPECT_FALSE(Practice->ShowsGraph());
  EXPECT_TRUE(Practice->Gauge(1)->Visible());
  Pick(Practice->RadioGroupExercise, 0);
  EXPECT_FALSE(Practice->ButtonPage->Visible()) << "reading has one page";
  EXPECT_FALSE(Practice->Hour(1)->Visible());
  EXPECT_EQ(Practice->LabelTitle->Caption(), "おんどけいを よみましょう");
}

// Screen readers and switch access read and set the chosen hour's point, and hear which.
TEST_F(PracticeDay, TheGraphsPointIsAValueToScreenReaders) {
  ClickButton(Practice->ButtonPage);
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(Graph());
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->text(QAccessible::Name).toStdString(), "1日の 気温の グラフ");
  ASSERT_NE(graph->valueInterface(), nullptr);
  graph->valueInterface()->setCurrentValue(Value(0));
  EXPECT_EQ(Point(0), Value(0));
  EXPECT_EQ(graph->text(QAccessible::Description).toStdString(), "9時：" + std::to_string(Value(0)) + "度");
  Press(Graph(), Qt::Key_Right);
  EXPECT_EQ(graph->text(QAccessible::Description).toStdString(), "10時：てん なし");
}

// After marking, the graph says each point's mark in words, the hour that the keys now
// move first: the rings and crosses tell a pupil who cannot see them nothing.
TEST_F(PracticeDay, AfterMarkingTheGraphSaysEachMarkInWords) {
  ClickButton(Practice->ButtonPage);
  QAccessibleInterface* graph = QAccessible::queryAccessibleInterface(Graph());
  ASSERT_NE(graph->valueInterface(), nullptr);
  graph->valueInterface()->setCurrentValue(Value(0));
  Press(Graph(), Qt::Key_Right);
  const int wrong = Value(1) < Practice->DayGraph->Range().High ? Value(1) + 1 : Value(1) - 1;
  graph->valueInterface()->setCurrentValue(wrong);
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(graph->text(QAccessible::Description).toStdString(),
            "11時：てん なし。9時：" + std::to_string(Value(0)) + "度 せいかい。10時：" + std::to_string(wrong) +
                "度 ちがいます。こたえ " + std::to_string(Value(1)) + "度");
}

// Settings that cannot hold a day say so to the pupil, and reading goes on.
using PracticeDayRefused = WorksheetFixture;

TEST_F(PracticeDayRefused, SettingsThatCannotHoldADayGoBackToReading) {
  const ScopedValue<int> shortNotice(TForm::NoticeMilliseconds, 100);
  Pick(Form->RadioGroupLine, 2);  // lines every 5 degrees
  TFormPractice& practice = NewPractice(*Form);
  const ToldWatcher told;
  Pick(practice.RadioGroupExercise, 2);
  EXPECT_EQ(told.Text, "いまの せっていでは 1日の 気温の もんだいが つくれません。せんせいに しらせてね。");
  EXPECT_TRUE(told.ShownAfterNotice) << "stays until it is closed";
  EXPECT_TRUE(told.Closed);
  EXPECT_EQ(practice.Exercise(), exRead);
  EXPECT_EQ(practice.Round().Exercise(), exRead);
  EXPECT_FALSE(practice.ButtonPage->Visible());
}

}  // namespace

namespace {

// The frame that shows the graph has the keys covers none of its ink: not the title, not
// a caption, not a line.
TEST_F(PracticeDay, TheGraphsFocusFrameCoversNoneOfItsInk) {
  ClickButton(Practice->ButtonPage);
  ASSERT_TRUE(Practice->ShowsGraph());
  Practice->ButtonMark->SetFocus();
  QApplication::processEvents();
  const QImage plain = Graph()->grab().toImage();
  Graph()->setFocus();
  QApplication::processEvents();
  ASSERT_TRUE(Graph()->hasFocus());
  const QImage framed = Graph()->grab().toImage();
  ASSERT_EQ(plain.size(), framed.size());
  int covered = 0;
  for (int y = 0; y < plain.height(); ++y)
    for (int x = 0; x < plain.width(); ++x)
      if (qGray(plain.pixel(x, y)) < 128 && plain.pixel(x, y) != framed.pixel(x, y)) ++covered;
  EXPECT_EQ(covered, 0) << "ink pixels under the focus frame";
}

}  // namespace
