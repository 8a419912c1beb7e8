#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include "NewPractice.h"
#include "UnitPractice.h"
#include "WorksheetFixture.h"

namespace {

// The practice window opened from the sheet, answered through its real widgets.
class PracticeWindow : public WorksheetFixture {
 protected:
  PracticeWindow() : Practice(&NewPractice(*Form)) { QApplication::setActiveWindow(Practice->Widget()); }

  QLineEdit* Blank(int index) const { return static_cast<QLineEdit*>(Practice->Answer(index)->Widget()); }
  // Types over the blank as a pupil does, key by key; any text, also Japanese.
  void Type(int index, const std::string& text) {
    QLineEdit* blank = Blank(index);
    blank->setFocus();
    blank->selectAll();
    for (const QChar character : QString::fromStdString(text))
      QTest::sendKeyEvent(QTest::Click, blank, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
  std::string Mark(int index) const { return Practice->Mark(index)->Caption(); }
  std::string Correction(int index) const { return Practice->Correction(index)->Caption(); }
  int Shown(int index) const { return Practice->Gauge(index)->Value(); }

  TFormPractice* Practice;
};

TEST_F(PracticeWindow, TakesTheSheetsSettingsAndDrawsByItsRules) {
  Pick(Form->RadioGroupUnit, 1);
  Pick(Form->RadioGroupLine, 2);
  TypeOver(Form->SpinEditMeterMax, "40");
  Pick(Form->RadioGroupRandom, 0);
  Practice = &NewPractice(*Form);
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_EQ(Practice->Gauge(i)->ValueMax(), 40);
    EXPECT_EQ(Practice->Gauge(i)->TypeScaleInterval(), si05);
    EXPECT_EQ(Practice->Gauge(i)->TypeUnitKind(), ukSign);
    EXPECT_EQ(Shown(i) % 10, 0) << "step 10";
    EXPECT_LE(Shown(i), 40);
  }
  EXPECT_EQ(Practice->LabelUnit1->Caption(), "℃");
}

// With lines every 5 and a step of 1 a reading asked on screen still lies on a line.
TEST_F(PracticeWindow, AsksOnlyReadingsOnTheScalesLines) {
  Pick(Form->RadioGroupLine, 2);
  Pick(Form->RadioGroupRandom, 2);
  Practice = &NewPractice(*Form);
  for (int round = 0; round < 20; ++round) {
    for (int i = 1; i <= kGaugeCount; ++i) EXPECT_EQ(Shown(i) % 5, 0) << "round " << round;
    ClickButton(Practice->ButtonNext);
  }
}

// Right, wrong, empty and no number, marked at once; the right reading shown where the
// pupil went wrong, the empty blank and the one without a number left open and not
// counted; marking again counts nothing; then only the wrong one asked again, the open
// ones keeping what was written; then new questions.
// Closed after marking, a blank still reads as clearly as an open one: its text as dark.
TEST_F(PracticeWindow, AClosedBlankReadsAsClearlyAsAnOpenOne) {
  Type(1, std::to_string(Shown(1)));
  Type(2, std::to_string(Shown(2) + 1));
  const auto darkest = [this](int i) {
    const QImage image = Blank(i)->grab().toImage();
    int gray = 255;
    // Inside the frame: the text's own ink.
    for (int y = 4; y < image.height() - 4; ++y)
      for (int x = 4; x < image.width() - 4; ++x) gray = std::min(gray, qGray(image.pixel(x, y)));
    return gray;
  };
  const int open = darkest(1);
  ASSERT_LT(open, 80);
  ClickButton(Practice->ButtonMark);
  for (const int i : {1, 2}) {
    ASSERT_FALSE(Blank(i)->isEnabled());
    EXPECT_LE(darkest(i), open + 10) << "blank " << i;
  }
}

TEST_F(PracticeWindow, MarksEachReadingThenAsksTheWrongOnesAgain) {
  Type(1, std::to_string(Shown(1)));
  Type(2, std::to_string(Shown(2) + 1));
  Type(4, "ごど");
  Type(5, std::to_string(Shown(5)) + " 度");
  Type(6, "　" + std::to_string(Shown(6)) + "ど");
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Mark(1), "○");
  EXPECT_EQ(Mark(2), "×");
  EXPECT_EQ(Correction(2), "こたえ " + std::to_string(Shown(2)) + "度");
  EXPECT_EQ(Mark(3), "");
  EXPECT_EQ(Correction(3), "こたえを かきましょう");
  EXPECT_EQ(Mark(4), "");
  EXPECT_EQ(Correction(4), "すうじで かきましょう");
  EXPECT_EQ(Mark(5), "○");
  EXPECT_EQ(Mark(6), "○");
  EXPECT_EQ(Practice->LabelScore->Caption(), "6もんちゅう 3もん せいかい");
  EXPECT_EQ(Practice->LabelTally->Caption(), "これまで 1かい　4もんちゅう 3もん せいかい");
  EXPECT_FALSE(Blank(1)->isEnabled()) << "a right answer stays";
  EXPECT_FALSE(Blank(2)->isEnabled()) << "a wrong one waits for another try";
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Practice->LabelTally->Caption(), "これまで 1かい　4もんちゅう 3もん せいかい")
      << "nothing changed";
  EXPECT_EQ(Practice->LabelScore->Caption(), "6もんちゅう 3もん せいかい") << "nor does the score";

  ASSERT_TRUE(Practice->ButtonRetry->Enabled());
  ClickButton(Practice->ButtonRetry);
  EXPECT_EQ(Blank(2)->text(), "");
  EXPECT_EQ(Mark(2), "");
  EXPECT_EQ(Mark(1), "○");
  EXPECT_TRUE(Blank(2)->hasFocus());
  EXPECT_EQ(Blank(4)->text(), "ごど") << "what is not a number stays for the pupil to mend";
  EXPECT_EQ(Correction(4), "すうじで かきましょう");
  Type(2, std::to_string(Shown(2)));
  Type(3, std::to_string(Shown(3)));
  Type(4, std::to_string(Shown(4)));
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Mark(2), "○");
  EXPECT_EQ(Practice->LabelScore->Caption(), "ぜんぶ せいかい！");
  EXPECT_EQ(Practice->LabelTally->Caption(), "これまで 2かい　7もんちゅう 6もん せいかい");
  EXPECT_FALSE(Practice->ButtonRetry->Enabled());
  EXPECT_FALSE(Practice->ButtonMark->Enabled()) << "nothing is left to mark";

  const int draws = Draws;
  ClickButton(Practice->ButtonNext);
  EXPECT_EQ(Draws, draws + 1);
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_EQ(Mark(i), "");
    EXPECT_EQ(Blank(i)->text(), "");
    EXPECT_TRUE(Blank(i)->isEnabled());
  }
  EXPECT_EQ(Practice->LabelTally->Caption(), "これまで 2かい　7もんちゅう 6もん せいかい");
  EXPECT_TRUE(Practice->ButtonMark->Enabled());
}

// A blank left empty while the others are right stays open, and can still be marked.
TEST_F(PracticeWindow, ABlankLeftEmptyCanBeMarkedAfterTheRestAreRight) {
  for (int i = 1; i < kGaugeCount; ++i) Type(i, std::to_string(Shown(i)));
  ClickButton(Practice->ButtonMark);
  EXPECT_TRUE(Practice->ButtonMark->Enabled()) << "question 6 is still open";
  EXPECT_FALSE(Practice->ButtonRetry->Enabled()) << "nothing is wrong";
  Type(kGaugeCount, std::to_string(Shown(kGaugeCount)));
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Mark(kGaugeCount), "○");
  EXPECT_EQ(Practice->LabelScore->Caption(), "ぜんぶ せいかい！");
}

// The keyboard alone: Enter goes on to the next blank, and after the last one marks.
TEST_F(PracticeWindow, EnterMovesThroughTheBlanksAndMarksAfterTheLast) {
  for (int i = 1; i <= kGaugeCount; ++i) {
    ASSERT_TRUE(Blank(i)->hasFocus()) << i;
    Type(i, std::to_string(Shown(i)));
    QTest::keyClick(Blank(i), Qt::Key_Return);
  }
  EXPECT_EQ(Practice->LabelScore->Caption(), "ぜんぶ せいかい！");
  EXPECT_TRUE(Practice->ButtonNext->Widget()->hasFocus()) << "on to the next questions";
}

// Tab from the last blank reaches こたえあわせ, and Enter there marks, as Space does.
TEST_F(PracticeWindow, EnterOnTheFocusedMarkButtonMarks) {
  for (int i = 1; i <= kGaugeCount; ++i) Type(i, std::to_string(Shown(i)));
  QTest::keyClick(Blank(kGaugeCount), Qt::Key_Tab);
  QWidget* mark = Practice->ButtonMark->Widget();
  ASSERT_TRUE(mark->hasFocus());
  const auto framed = [](QWidget* button) {
    const QImage image = button->grab().toImage();
    return image.pixelColor(1, image.height() / 2) == QColor(0, 102, 204);
  };
  EXPECT_TRUE(framed(mark)) << "the pupil sees which button Enter presses";
  EXPECT_FALSE(framed(Practice->ButtonNext->Widget()));
  QTest::keyClick(mark, Qt::Key_Return);
  EXPECT_EQ(Practice->LabelScore->Caption(), "ぜんぶ せいかい！");
}

// The access keys that the buttons show work from a blank, as in every window.
TEST_F(PracticeWindow, AltAndTheUnderlinedLetterPressesTheButton) {
  for (int i = 1; i <= kGaugeCount; ++i) Type(i, std::to_string(Shown(i)));
  Blank(2)->setFocus();
  QWindow* window = Practice->Widget()->windowHandle();
  QTest::keyClick(window, Qt::Key_M, Qt::AltModifier);
  EXPECT_EQ(Practice->LabelScore->Caption(), "ぜんぶ せいかい！");
  EXPECT_EQ(Blank(2)->text().toStdString(), std::to_string(Shown(2))) << "no letter typed";
  const int asked = Practice->Asked(1);
  QTest::keyClick(window, Qt::Key_N, Qt::AltModifier);
  EXPECT_TRUE(Practice->Answer(1)->Text().empty() && Practice->Tally().Rounds == 1) << asked;
}

// In the set exercise the tube that the keys move is framed on the screen, and Tab moves
// the frame to the next tube.
TEST_F(PracticeWindow, TabMovesTheFocusFrameThroughTheTubes) {
  Pick(Practice->RadioGroupExercise, 1);
  QApplication::setActiveWindow(Practice->Widget());
  const auto framed = [&](int i) {
    const QImage image = Practice->Gauge(i)->Widget()->grab().toImage();
    return image.pixelColor(1, image.height() / 2) == QColor(0, 102, 204);
  };
  Practice->Gauge(1)->Widget()->setFocus();
  ASSERT_TRUE(Practice->Gauge(1)->Widget()->hasFocus());
  EXPECT_TRUE(framed(1));
  EXPECT_FALSE(framed(2));
  QTest::keyClick(Practice->Gauge(1)->Widget(), Qt::Key_Tab);
  EXPECT_FALSE(framed(1));
  EXPECT_TRUE(framed(2));
}

// The gauge shows a drawn value beyond its scale at the scale's end: that is the answer.
TEST_F(PracticeWindow, TheRightAnswerIsWhatTheGaugeShows) {
  TypeOver(Form->SpinEditMeterMax, "10");
  TypeOver(Form->SpinEditThermoMin, "10");
  TypeOver(Form->SpinEditThermoMax, "30");
  Practice = &NewPractice(*Form);
  ASSERT_EQ(Shown(1), 10);
  Type(1, "10");
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Mark(1), "○");
}

// Showing a temperature: the pupil sets each empty tube with the pointer or the keys;
// marking shows the right height beside a wrong column.
TEST_F(PracticeWindow, TheSetExerciseTakesPointerAndKeysAndMarksTheColumns) {
  Pick(Form->RadioGroupLine, 2);
  Pick(Form->RadioGroupRandom, 2);
  Practice = &NewPractice(*Form);
  QApplication::setActiveWindow(Practice->Widget());
  Pick(Practice->RadioGroupExercise, 1);
  EXPECT_EQ(Practice->LabelTitle->Caption(), "おんどけいに あらわしましょう");
  for (int i = 1; i <= kGaugeCount; ++i) {
    EXPECT_FALSE(Practice->Gauge(i)->ShowColumn()) << "an empty tube";
    EXPECT_EQ(Practice->Asked(i) % 5, 0) << "on a line of a scale ruled every 5";
    EXPECT_EQ(Practice->Target(i)->Caption(), std::to_string(Practice->Asked(i)) + "度");
    EXPECT_FALSE(Practice->Answer(i)->Visible());
  }
  const auto press = [&](int i, int value) {
    QWidget* gauge = Practice->Gauge(i)->Widget();
    const QPoint at(75, Practice->Gauge(i)->ValueToY(value) + 1);
    QTest::mousePress(gauge, Qt::LeftButton, {}, at);
    QTest::mouseRelease(gauge, Qt::LeftButton, {}, at);
  };
  press(1, Practice->Asked(1));
  press(2, Practice->Asked(2) == 50 ? 40 : Practice->Asked(2) + 5);
  // Gauge 3 by the keys alone: from the bottom line up to the temperature asked.
  QWidget* third = Practice->Gauge(3)->Widget();
  third->setFocus();
  QTest::keyClick(third, Qt::Key_Up);
  while (Practice->Gauge(3)->Value() < Practice->Asked(3)) QTest::keyClick(third, Qt::Key_Up);
  press(5, Practice->Asked(5));
  press(6, Practice->Asked(6));
  // Enter on a gauge marks, so the keyboard alone goes all the way.
  QTest::keyClick(Practice->Gauge(6)->Widget(), Qt::Key_Return);
  EXPECT_EQ(Mark(1), "○");
  EXPECT_EQ(Mark(2), "×");
  EXPECT_TRUE(Practice->Gauge(2)->HasMarker());
  EXPECT_EQ(Practice->Gauge(2)->Marker(), Practice->Asked(2));
  EXPECT_TRUE(Practice->Gauge(2)->ShowColumn()) << "the pupil's column is kept";
  EXPECT_EQ(Mark(3), "○");
  EXPECT_EQ(Mark(4), "") << "an empty tube is no answer";
  EXPECT_EQ(Correction(4), "ぼうを うごかしましょう");
  EXPECT_EQ(Practice->LabelScore->Caption(), "6もんちゅう 4もん せいかい");
  // A marked column stays as it was marked, by pointer and by keys, until asked again.
  for (int i : {1, 2}) {
    const int marked = Practice->Gauge(i)->Value();
    press(i, marked == 0 ? 10 : 0);
    QTest::keyClick(Practice->Gauge(i)->Widget(), Qt::Key_Up);
    EXPECT_EQ(Practice->Gauge(i)->Value(), marked) << "gauge " << i;
  }
  ClickButton(Practice->ButtonRetry);
  EXPECT_FALSE(Practice->Gauge(2)->ShowColumn());
  EXPECT_FALSE(Practice->Gauge(2)->HasMarker());
  EXPECT_TRUE(Practice->Gauge(1)->ShowColumn()) << "a right column stays";
  ClickButton(Practice->ButtonMark);
  EXPECT_EQ(Mark(2), "") << "the tube asked again is empty: no answer, not the old one";
  EXPECT_EQ(Correction(2), "ぼうを うごかしましょう");
}

TEST_F(PracticeWindow, EachGaugeHasAnAccessibleName) {
  for (int i = 1; i <= kGaugeCount; ++i)
    EXPECT_EQ(Practice->Gauge(i)->Widget()->accessibleName().toStdString(), "温度計 " + std::to_string(i));
}

}  // namespace

namespace {

// Answers the question box that the window asks, from a timer inside its event loop.
void AnswerQuestionBox(const QString& button, QString* asked) {
  QTimer::singleShot(0, [=] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    *asked = QString(box->text()).remove('\n');  // as said, its line breaks aside
    for (QAbstractButton* choice : box->buttons())
      if (choice->text() == button) choice->click();
  });
}

// Answers typed and not yet marked are not dropped without asking: the pupil may stay.
TEST_F(PracticeWindow, SwitchingTheExerciseWithAnswersTypedAsksFirst) {
  Type(1, "12");
  QString asked;
  AnswerQuestionBox("やめる", &asked);
  Pick(Practice->RadioGroupExercise, 1);
  EXPECT_EQ(asked, "かいた こたえが きえます。れんしゅうを かえますか。");
  EXPECT_EQ(Practice->Exercise(), exRead);
  EXPECT_EQ(Practice->RadioGroupExercise->ItemIndex(), 0);
  EXPECT_EQ(Blank(1)->text(), "12") << "what was written stays";
  AnswerQuestionBox("かえる", &asked);
  Pick(Practice->RadioGroupExercise, 1);
  EXPECT_EQ(Practice->Exercise(), exSet);
  EXPECT_EQ(Practice->Round().Exercise(), exSet);
  asked.clear();
  Pick(Practice->RadioGroupExercise, 0);
  EXPECT_TRUE(asked.isEmpty()) << "nothing to lose, nothing asked";
  EXPECT_EQ(Practice->Round().Exercise(), exRead);
}

}  // namespace
namespace {

// Tab goes round the window's controls and back to the first blank; the focus never
// falls out of the window where no key reaches anything.
TEST_F(PracticeWindow, TabGoesRoundTheWindowAndBackToTheBlanks) {
  ClickButton(Practice->ButtonNext);
  ASSERT_TRUE(Blank(1)->hasFocus());
  // Six blanks, こたえあわせ, つぎのもんだい and the exercise choice; the retry button is off.
  for (int press = 0; press < kGaugeCount + 3; ++press)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(Blank(1)->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(Practice->ClientWidget()->focusWidget(), Practice->RadioGroupExercise->Widget()->focusWidget())
      << "Shift+Tab goes back round";
}

}  // namespace

namespace {

// Answers question q of the round through its control: right, or `offset` from right.
void Answer(TFormPractice& practice, int q, int offset) {
  const int value = practice.Asked(q) + offset;
  TControl& control = practice.View(q).Control();
  if (auto* blank = dynamic_cast<TEdit*>(&control)) blank->SetText(std::to_string(value));
  if (auto* gauge = dynamic_cast<TThermometer*>(&control)) {
    // A line off, inside the scale.
    const int line = gauge->Scale().LineInterval * (practice.Asked(q) > gauge->ValueMin() ? -1 : 1);
    gauge->SetAccessibleValue(practice.Asked(q) + offset * line);
  }
  if (auto* graph = dynamic_cast<TDayGraph*>(&control)) graph->SetPoint(q - kDayFirstPoint, value);
  if (auto* choice = dynamic_cast<TRadioGroup*>(&control))
    choice->SetItemIndex(q == kDayHottestQuestion ? value - kFirstHour : (value + 3) % kWeatherCount);
}

// After marking by the keys alone, the focus stands where the pupil goes on: on the first
// question still open, else on 「まちがえたもんだいを もういちど」 when one is wrong, else on
// 「つぎのもんだい」; in each exercise, marked by Enter in its last question.
TEST_F(PracticeWindow, AfterMarkingTheKeysStandWhereThePupilGoesOn) {
  const struct {
    TExercise Exercise;
    int Wrong, Open;  // a question answered wrong, one left open; 0 for none
  } cases[] = {
      {exRead, 0, 0},  {exRead, 2, 0},  {exRead, 2, 4}, {exSet, 0, 0},  {exSet, 3, 0},
      {exSet, 0, 2},   {exDay, 0, 0},   {exDay, 9, 0},  {exDay, 14, 0}, {exDay, 1, 12},
  };
  for (const auto& c : cases) {
    Practice->ChooseExercise(c.Exercise);
    ClickButton(Practice->ButtonNext);
    QApplication::setActiveWindow(Practice->Widget());
    // The day's last question stands with the graph.
    if (c.Exercise == exDay) ClickButton(Practice->ButtonPage);
    const int count = Practice->Round().Count();
    for (int q = 1; q <= count; ++q)
      if (q != c.Open) Answer(*Practice, q, q == c.Wrong ? 1 : 0);
    QWidget* last = Practice->View(count).Control().Widget();
    last->setFocus();
    QTest::keyClick(last->focusProxy() ? last->focusProxy() : last, Qt::Key_Return);
    ASSERT_FALSE(Practice->ButtonMark->Enabled() && !c.Open) << "marked";
    QWidget* expected = c.Open ? Practice->View(c.Open).Control().Widget()
                        : c.Wrong ? Practice->ButtonRetry->Widget()
                                  : Practice->ButtonNext->Widget();
    QWidget* focused = Practice->ClientWidget()->focusWidget();
    EXPECT_TRUE(focused == expected || expected->isAncestorOf(focused))
        << "exercise " << static_cast<int>(c.Exercise) << ", wrong " << c.Wrong << ", open " << c.Open << ": "
        << (focused ? focused->objectName().toStdString() + " " + focused->metaObject()->className() : "none")
        << (qobject_cast<QAbstractButton*>(focused) ? qobject_cast<QAbstractButton*>(focused)->text().toStdString() : "");
    if (c.Open) {
      Answer(*Practice, c.Open, 0);
      ClickButton(Practice->ButtonMark);
    }
  }
  // Marked on the thermometers' page with a point still to place: on to the graph's page.
  ClickButton(Practice->ButtonNext);
  for (int q = 1; q <= kDayQuestionCount; ++q)
    if (q != kDayFirstPoint + 2) Answer(*Practice, q, 0);
  ClickButton(Practice->ButtonMark);
  EXPECT_FALSE(Practice->ShowsGraph()) << "the readings' marks stay in view";
  EXPECT_TRUE(Practice->ButtonPage->Widget()->hasFocus());
}

}  // namespace
