#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <set>

#include "NewPractice.h"
#include "PracticeLayout.h"
#include "RecordingSurface.h"
#include "TextFit.h"
#include "TextInk.h"
#include "UnitPractice.h"
#include "WorksheetFixture.h"

namespace {

// Every text of the practice window lies wholly inside the window and clear of every
// other text and control, in the states that write its longest texts.
class PracticeTextFit : public WorksheetFixture {
 protected:
  static void ExpectEveryTextFits(const TFormPractice& practice, const std::string& state) {
    ExpectTextsFit(practice.Controls(), QRectF(0, 0, kPracticeContentWidth, kPracticeContentHeight), state);
  }
};

// A reading written the longest way a child writes one shows whole in its blank.
TEST_F(PracticeTextFit, TheLongestReadingsShowWholeInTheirBlanks) {
  TFormPractice& practice = NewPractice(*Form);
  auto* blank = static_cast<QLineEdit*>(practice.Answer(1)->Widget());
  for (const char* written : {"マイナス15", "れい下15", "-15度", "１２０℃"}) {
    const int advance = blank->fontMetrics().horizontalAdvance(QString::fromUtf8(written));
    // The frame and the line edit's own margins take a few pixels on each side.
    EXPECT_LE(advance + 10, blank->width()) << written;
  }
}

TEST_F(PracticeTextFit, EveryTextInItsPlaceInEveryState) {
  TFormPractice* practice = &NewPractice(*Form);
  ExpectEveryTextFits(*practice, "start-up");
  std::string longName;
  for (int i = 0; i < 60; ++i) longName += "ゆ";
  practice->SetPupil(longName);
  ExpectEveryTextFits(*practice, "a name of 60 characters");

  // The widest numbers: a scale to 200 in ℃, readings all wrong, one that is no number.
  Pick(Form->RadioGroupUnit, 1);
  TypeOver(Form->SpinEditMeterMax, "200");
  TypeOver(Form->SpinEditMeterMin, "-20");
  TypeOver(Form->SpinEditThermoMax, "200");
  practice = &NewPractice(*Form);
  static_cast<QLineEdit*>(practice->Answer(1)->Widget())->setText("ごど");
  for (int round = 1; round <= 12; ++round) {
    if (round > 1) ClickButton(practice->ButtonRetry);
    for (int i = 2; i <= kGaugeCount; ++i)
      static_cast<QLineEdit*>(practice->Answer(i)->Widget())->setText("-19");
    ClickButton(practice->ButtonMark);
  }
  ASSERT_EQ(practice->Correction(1)->Caption(), "すうじで かきましょう");
  ASSERT_NE(practice->LabelTally->Caption().find("12かい　60もんちゅう"), std::string::npos);
  ExpectEveryTextFits(*practice, "marked in ℃ at 200");

  // What is still written would be asked about before the switch.
  static_cast<QLineEdit*>(practice->Answer(1)->Widget())->clear();
  Pick(practice->RadioGroupExercise, 1);
  ClickButton(practice->ButtonMark);
  ExpectEveryTextFits(*practice, "set exercise in ℃ at 200");

  // The day's longest texts: every reading, point and answer wrong or missing, on both pages.
  Pick(practice->RadioGroupExercise, 2);
  ASSERT_EQ(practice->Round().Exercise(), exDay);
  for (int i = 1; i <= kGaugeCount; ++i) static_cast<QLineEdit*>(practice->Answer(i)->Widget())->setText("-19");
  for (int hour = 0; hour < kGaugeCount - 1; ++hour) practice->DayGraph->SetPoint(hour, practice->DayGraph->Range().Low);
  static_cast<QLineEdit*>(practice->EditChange->Widget())->setText("ごど");
  Pick(practice->RadioGroupHottest, 0);
  ClickButton(practice->ButtonMark);
  ASSERT_EQ(practice->LabelGraphHint->Caption(), "グラフに てんを おきましょう");
  ASSERT_EQ(practice->LabelCorrectionWeather->Caption(), "えらびましょう");
  ExpectEveryTextFits(*practice, "the day's thermometers marked in ℃ at 200");
  ClickButton(practice->ButtonPage);
  ASSERT_TRUE(practice->ShowsGraph());
  ExpectEveryTextFits(*practice, "the day's graph and questions marked in ℃ at 200");
}

// On the screens of schools the window shows all of its content at once, scaled to fit:
// every control inside the window, and blanks and buttons large enough for a child's
// finger and eye.
TEST_F(PracticeTextFit, EveryControlInViewOnTheScreensOfSchools) {
  TFormPractice& practice = NewPractice(*Form);
  const TRect area = practice.WorkArea();
  EXPECT_LE(practice.Width(), area.Right - area.Left) << "opens within the screen";
  EXPECT_LE(practice.Height(), area.Bottom - area.Top);
  const struct { int Width, Height; } screens[] = {{1024, 600}, {1280, 720}, {1366, 698}, {768, 1024}, {1920, 1080}};
  // Reading, and the day's graph page, which holds the most controls.
  for (const bool day : {false, true})
  for (const auto& screen : screens) {
    if (day && practice.Exercise() != exDay) {
      Pick(practice.RadioGroupExercise, 2);
      ClickButton(practice.ButtonPage);
      ASSERT_TRUE(practice.ShowsGraph());
    }
    const int width = screen.Width - TForm::kFrameWidth, height = screen.Height - TForm::kFrameHeight;
    practice.Widget()->resize(width, height);
    QApplication::processEvents();
    const double scale = practice.ContentScale();
    const TPoint origin = practice.ContentOrigin();
    const std::string at = std::string(day ? "day " : "") + std::to_string(screen.Width) + "x" + std::to_string(screen.Height);
    for (TControl* control : practice.Controls()) {
      if (!control->Visible()) continue;
      const QRectF shown(origin.X + control->Left() * scale, origin.Y + control->Top() * scale,
                         control->Width() * scale, control->Height() * scale);
      EXPECT_TRUE(Encloses(QRectF(0, 0, width, height), shown)) << at << ": " << control->Name();
      if (dynamic_cast<TEdit*>(control) || dynamic_cast<TButton*>(control) || dynamic_cast<TRadioGroup*>(control)) {
        EXPECT_GE(shown.height(), 28) << at << ": " << control->Name();
      }
    }
  }
}

// Reduced on a netbook, every thermometer keeps both sides of its board and of its
// tube, also when the tube is empty: no outline falls between the screen's pixels or
// under the cleared tube.
TEST_F(PracticeTextFit, ReducedTheThermometersKeepTheirOutlines) {
  TFormPractice& practice = NewPractice(*Form);
  Pick(practice.RadioGroupExercise, 1);
  practice.Widget()->resize(1024 - TForm::kFrameWidth, 600 - TForm::kFrameHeight);
  QApplication::processEvents();
  const QImage image = practice.Widget()->grab().toImage();
  const double scale = practice.ContentScale();
  ASSERT_LT(scale, 0.8);
  const TPoint origin = practice.ContentOrigin();
  for (int i = 1; i <= kGaugeCount; ++i) {
    const TThermometer& gauge = *practice.Gauge(i);
    const int y = int(origin.Y + (gauge.Top() + gauge.Height() / 2) * scale);
    // The board's outline stands inside the gauge's margin.
    for (const int edge :
         {gauge.Left() + gauge.Margin() + 1, gauge.Left() + gauge.Width() - gauge.Margin() - 2}) {
      const int x = int(origin.X + edge * scale);
      int darkest = 255;
      for (int dx = -2; dx <= 2; ++dx) darkest = std::min(darkest, qGray(image.pixel(x + dx, y)));
      EXPECT_LT(darkest, 100) << "gauge " << i << " at x " << edge;
    }
    // Each side of the tube is one unbroken dark column down a stretch of the scale.
    const int centre = gauge.Left() + gauge.Width() / 2, half = gauge.BarWidth() / 2;
    for (const int side : {centre - half, centre + half}) {
      const int x = int(origin.X + (side + 0.5) * scale);
      bool unbroken = false;
      for (int dx = -1; dx <= 1 && !unbroken; ++dx) {
        unbroken = true;
        for (int dy = 0; dy < 30; ++dy) unbroken = unbroken && qGray(image.pixel(x + dx, y + dy)) < 100;
      }
      EXPECT_TRUE(unbroken) << "gauge " << i << ": the tube's side at x " << side;
    }
  }
}

}  // namespace

namespace {

// The day's thermometers on a netbook: a degree at least 8 pixels tall, every reading on
// a line; the other exercises keep the worksheet's scale.
TEST_F(PracticeTextFit, OnANetbookADayDegreeStandsEightPixelsTall) {
  TFormPractice& practice = NewPractice(*Form);
  practice.Widget()->resize(1024 - TForm::kFrameWidth, 600 - TForm::kFrameHeight);
  QApplication::processEvents();
  for (int round = 0; round < 3; ++round) {
    if (round == 0) Pick(practice.RadioGroupExercise, 2);
    else ClickButton(practice.ButtonNext);
    ASSERT_EQ(practice.Exercise(), exDay);
    for (int i = 1; i <= kGaugeCount; ++i) {
      const TThermometer& gauge = *practice.Gauge(i);
      const int span = gauge.ValueMax() - gauge.ValueMin();
      const double perDegree =
          (gauge.ValueToY(gauge.ValueMin()) - gauge.ValueToY(gauge.ValueMax())) * practice.ContentScale() / span;
      EXPECT_GE(perDegree, 8) << "round " << round << ", gauge " << i;
      EXPECT_EQ(gauge.Value(), practice.Asked(i));
      EXPECT_EQ(gauge.Scale().NearestLine(gauge.Value()), gauge.Value()) << "on a line";
    }
  }
  Pick(practice.RadioGroupExercise, 0);
  EXPECT_EQ(practice.Gauge(1)->ValueMin(), Form->SheetSettings().Looks.ValueMin);
  EXPECT_EQ(practice.Gauge(1)->ValueMax(), Form->SheetSettings().Looks.ValueMax);
}

// With the sheet numbered every 20 a day's thermometer still shows two numbers, so that
// the pupil can count what a line is worth; the reading exercise keeps every 20.
TEST_F(PracticeTextFit, ADaysThermometersShowTwoNumbersWhateverTheSheetsNumbering) {
  Pick(Form->RadioGroupBoardCharacter, 1);
  TFormPractice& practice = NewPractice(*Form);
  const auto numbers = [](TThermometer& gauge) {
    RecordingSurface drawing;
    gauge.PaintTo(drawing);
    std::set<std::string> shown;
    for (const auto& text : drawing.DrawnTexts)
      if (text.Label.find_first_not_of("-0123456789") == std::string::npos) shown.insert(text.Label);
    return shown.size();
  };
  EXPECT_EQ(numbers(*practice.Gauge(1)), 4u) << "-20 to 50 every 20";
  Pick(practice.RadioGroupExercise, 2);
  for (int round = 0; round < 20; ++round) {
    for (int i = 1; i <= kGaugeCount; ++i)
      EXPECT_GE(numbers(*practice.Gauge(i)), 2u)
          << "round " << round << ": " << practice.Gauge(i)->ValueMin() << ".." << practice.Gauge(i)->ValueMax();
    ClickButton(practice.ButtonNext);
  }
}

}  // namespace

namespace {

// Enlarged on a projector every thermometer keeps both walls of its tube and an unbroken
// cap, empty or filled, its bulb stays whole under the column, and its lines of one kind
// stay equally thick.
TEST_F(PracticeTextFit, EnlargedTheThermometersKeepTheirTubesWhole) {
  TFormPractice& practice = NewPractice(*Form);
  const auto dark = [](const QImage& image, double x, double y) { return qGray(image.pixel(int(x), int(y))) < 100; };
  for (const QSize screen : {QSize(1920, 1080), QSize(1920, 1200), QSize(2560, 1440), QSize(3840, 2160)})
  for (const int exercise : {1, 0}) {
    practice.Widget()->resize(screen);
    QApplication::processEvents();
    const double scale = practice.ContentScale();
    ASSERT_GT(scale, 1.2);
    const TPoint origin = practice.ContentOrigin();
    Pick(practice.RadioGroupExercise, exercise);
    const QImage image = practice.Widget()->grab().toImage();
    if (const char* keep = std::getenv("PRACTICE_SHOT")) image.save(QString(keep) + QString::number(screen.width()) + "_" + QString::number(exercise) + ".png");
    for (int i = 1; i <= kGaugeCount; ++i) {
      const TThermometer& gauge = *practice.Gauge(i);
      const TThermometer::TLayout layout = gauge.Layout();
      const auto onScreen = [&](double x, double y) {
        return QPointF(origin.X + (gauge.Left() + x) * scale, origin.Y + (gauge.Top() + y) * scale);
      };
      const int centre = gauge.Width() / 2, half = gauge.BarWidth() / 2;
      // Each wall: an unbroken dark column from under the cap down to the column's top
      // (a bar of 5 has its walls at 73 and 78).
      const int bottom = exercise == 1 ? layout.BulbTop : gauge.ValueToY(gauge.Value());
      for (const int side : {centre - half, centre + half + 1}) {
        const double x = onScreen(side + 0.5, 0).x();
        int broken = 0;
        for (int y = layout.ScaleTopY; y < bottom - 1; ++y) {
          const QPointF at = onScreen(0, y + 0.5);
          if (!dark(image, x - 1, at.y()) && !dark(image, x, at.y()) && !dark(image, x + 1, at.y())) ++broken;
        }
        EXPECT_EQ(broken, 0) << "exercise " << exercise << ", gauge " << i << ": the wall at x " << side;
      }
      // The cap: every device row between its point and its shoulders has ink near its slopes.
      for (double y = onScreen(0, layout.ScaleTopY - 14).y(); y < onScreen(0, layout.ScaleTopY - 5).y(); ++y) {
        bool ink = false;
        for (double x = onScreen(centre - half - 1, 0).x(); x <= onScreen(centre, 0).x() + 1; ++x)
          ink = ink || dark(image, x, y);
        EXPECT_TRUE(ink) << screen.height() << " exercise " << exercise << ", gauge " << i << ": the cap's left slope at row " << y;
      }
      // The ten-degree lines, where they reach out alone beside the tube, all one thickness.
      std::vector<int> thicknesses;
      const double x = onScreen(centre - 21, 0).x();
      for (double y = onScreen(0, layout.ScaleTopY - 3).y(), run = 0; y < onScreen(0, layout.ScaleBottomY + 3).y(); ++y) {
        if (!dark(image, x, y) && run > 0) thicknesses.push_back(int(run));
        run = dark(image, x, y) ? run + 1 : 0;
      }
      ASSERT_GE(thicknesses.size(), 2u);
      EXPECT_EQ(*std::min_element(thicknesses.begin(), thicknesses.end()),
                *std::max_element(thicknesses.begin(), thicknesses.end()))
          << screen.width() << ", gauge " << i << ": the ten-degree lines";
      // The bulb's core, under the column: all red.
      if (exercise == 0)
        for (double y = onScreen(0, layout.BulbTop + 2).y(); y < onScreen(0, layout.BulbBottom - 2).y(); ++y)
          for (double x = onScreen(centre - half, 0).x(); x < onScreen(centre + half, 0).x(); ++x) {
            const QRgb p = image.pixel(int(x), int(y));
            EXPECT_TRUE(qRed(p) > 200 && qGreen(p) < 80) << "gauge " << i << ": the bulb at " << x << "," << y;
          }
    }
  }
}

}  // namespace

namespace {

// On a netbook every target is at least 28 pixels tall for a child's finger, each item of
// a choice too, with a circle at least 14 pixels across, and the graph's hint is at least
// 14 pixels: on reading, on the day's thermometers and on its graph.
TEST_F(PracticeTextFit, OnANetbookEveryTargetFitsAChildsFinger) {
  TFormPractice& practice = NewPractice(*Form);
  practice.Widget()->resize(1024 - TForm::kFrameWidth, 600 - TForm::kFrameHeight);
  QApplication::processEvents();
  const double scale = practice.ContentScale();
  const struct {
    const char* Page;
    std::function<void()> Open;
    std::vector<TControl*> Targets;
  } pages[] = {
      {"reading", [] {},
       {practice.EditAnswer1, practice.EditAnswer6, practice.ButtonMark, practice.ButtonRetry, practice.ButtonNext,
        practice.RadioGroupExercise}},
      {"the day's thermometers", [&] { Pick(practice.RadioGroupExercise, 2); },
       {practice.EditAnswer3, practice.ButtonPage, practice.RadioGroupExercise}},
      {"the day's graph", [&] { ClickButton(practice.ButtonPage); },
       {practice.RadioGroupHottest, practice.EditChange, practice.RadioGroupWeather, practice.ButtonPage,
        practice.ButtonMark}},
  };
  for (const auto& page : pages) {
    page.Open();
    QApplication::processEvents();
    for (TControl* target : page.Targets) {
      ASSERT_TRUE(target->Visible()) << page.Page << ": " << target->Name();
      if (const auto* group = dynamic_cast<TRadioGroup*>(target)) {
        EXPECT_GE(group->IndicatorSize() * scale, 14) << page.Page << ": " << target->Name() << "'s circles";
        const auto items = target->Widget()->findChildren<QRadioButton*>();
        ASSERT_FALSE(items.isEmpty());
        for (const QRadioButton* item : items)
          EXPECT_GE(item->height() * scale, 28) << page.Page << ": " << target->Name() << " " << item->text().toStdString();
      } else {
        EXPECT_GE(target->Height() * scale, 28) << page.Page << ": " << target->Name();
      }
    }
  }
  EXPECT_GE(std::abs(practice.LabelGraphHint->Font().Height) * scale, 14) << "the graph's hint";
}

}  // namespace

namespace {

// On a netbook the graph's numbers, its units' captions and its title read at 14 pixels
// or more, each whole, clear of the grid, of the break mark, of the points' lines and of
// each other, inside the focus frame's room: on a day whose side breaks above 0, one below
// 0 whose side breaks too, and one from 0, in 度 and in ℃.
TEST_F(PracticeTextFit, OnANetbookTheGraphsNumbersReadClearOfTheGrid) {
  TFormPractice& practice = NewPractice(*Form);
  practice.Widget()->resize(1024 - TForm::kFrameWidth, 600 - TForm::kFrameHeight);
  QApplication::processEvents();
  Pick(practice.RadioGroupExercise, 2);
  ClickButton(practice.ButtonPage);
  TDayGraph& graph = *practice.DayGraph;
  const struct {
    TDay Day;
    const char* Unit;
  } days[] = {
      {{wtSunny, {26, 28, 30, 32, 33, 34}}, "度"},
      {{wtRainy, {-7, -8, -8, -9, -10, -10}}, "℃"},
      {{wtCloudy, {1, 2, 1, 3, 2, 1}}, "度"},
  };
  const int room = TDayGraph::kFocusRoom;
  for (const auto& c : days) {
    graph.SetUnit(c.Unit);
    graph.SetRange(DayGraphRange(c.Day));
    for (int hour = 0; hour < kGaugeCount; ++hour) graph.SetPoint(hour, c.Day.Values[static_cast<std::size_t>(hour)]);
    RecordingSurface drawing;
    graph.PaintTo(drawing);
    ExpectDrawnTextsReadable(
        drawing, [](const std::string&) { return true; }, practice.ContentScale(), 14,
        QRectF(room, room, graph.Width() - 2 * room, graph.Height() - 2 * room),
        "from " + std::to_string(graph.Range().Low) + " " + c.Unit);
  }
}

}  // namespace

namespace {

// Each choice's words stand whole and clear of the frame that marks the focused choice,
// on a netbook as at the size laid out: nothing of them lies in the few pixels inside the
// frame (ink there is cut by the frame or by the item's edge).
TEST_F(PracticeTextFit, EveryChoiceShowsItsWordsWholeInsideItsFocusFrame) {
  TFormPractice& practice = NewPractice(*Form);
  QApplication::setActiveWindow(practice.Widget());
  Pick(practice.RadioGroupExercise, 2);
  ClickButton(practice.ButtonPage);
  const auto words = [](QRgb p) { return qGray(p) < 160 && qBlue(p) < qRed(p) + 40; };
  for (const QSize screen : {QSize(1024 - TForm::kFrameWidth, 600 - TForm::kFrameHeight),
                             QSize(kPracticeContentWidth + TForm::kFrameWidth, kPracticeContentHeight + TForm::kFrameHeight)})
  for (TRadioGroup* group : {practice.RadioGroupExercise, practice.RadioGroupHottest, practice.RadioGroupWeather}) {
    practice.Widget()->resize(screen);
    QApplication::processEvents();
    for (QRadioButton* item : group->Widget()->findChildren<QRadioButton*>()) {
      item->setFocus();
      const QImage image = item->grab().toImage();
      int inked = 0;
      for (int x = image.width() - 8; x < image.width() - 4; ++x)
        for (int y = 4; y < image.height() - 4; ++y) inked += words(image.pixel(x, y));
      EXPECT_EQ(inked, 0) << screen.width() << ": " << group->Name() << " " << item->text().toStdString();
    }
  }
}

}  // namespace

namespace {

// Every hint and right answer under a blank or beside a day's question reads at 14 pixels
// or more on a netbook, whole, on as many lines as it takes, and clear of every other text
// and control, on the screens of schools: with the longest that each exercise writes (three
// digits and ℃, the longest hints, the longest weather).
class PracticeHintsFit : public PracticeTextFit {
 protected:
  static std::vector<TLabel*> Hints(const TFormPractice& practice) {
    std::vector<TLabel*> hints{practice.LabelCorrectionHottest, practice.LabelCorrectionChange,
                               practice.LabelCorrectionWeather, practice.LabelGraphHint};
    for (TControl* control : practice.Controls())
      if (control->Name().rfind("LabelCorrection", 0) == 0 && control->Name().size() == 16)
        hints.push_back(static_cast<TLabel*>(control));
    return hints;
  }
  static void Write(const TFormPractice& practice, int i, const std::string& text) {
    static_cast<QLineEdit*>(practice.Answer(i)->Widget())->setText(QString::fromStdString(text));
  }
  // On each screen: every hint shown at 14 pixels at least, and every text whole and clear.
  static void ExpectHintsRead(TFormPractice& practice, const std::string& state) {
    int shown = 0;
    for (const QSize screen : {QSize(1024, 600), QSize(1366, 698), QSize(1280, 720), QSize(1920, 1080)}) {
      practice.Widget()->resize(screen.width() - TForm::kFrameWidth, screen.height() - TForm::kFrameHeight);
      QApplication::processEvents();
      const double scale = practice.ContentScale();
      const std::string at = state + " at " + std::to_string(screen.width()) + "x" + std::to_string(screen.height());
      for (TLabel* hint : Hints(practice)) {
        if (!hint->Visible() || hint->Caption().empty()) continue;
        ++shown;
        EXPECT_GE(std::abs(hint->Font().Height) * scale, 14) << at << ": " << hint->Name() << " " << hint->Caption();
      }
      ExpectTextsFit(practice.Controls(), QRectF(0, 0, kPracticeContentWidth * scale, kPracticeContentHeight * scale),
                     at, scale);
    }
    EXPECT_GT(shown, 0) << state;
  }
};

TEST_F(PracticeHintsFit, ReadingAndSettingAtTwoHundredInCelsius) {
  Pick(Form->RadioGroupUnit, 1);
  TypeOver(Form->SpinEditMeterMax, "200");
  TypeOver(Form->SpinEditMeterMin, "-20");
  TypeOver(Form->SpinEditThermoMax, "200");
  TypeOver(Form->SpinEditThermoMin, "100");
  TFormPractice& practice = NewPractice(*Form);
  Write(practice, 1, "ごど");
  for (int i = 3; i <= kGaugeCount; ++i) Write(practice, i, "-19");
  ClickButton(practice.ButtonMark);
  ASSERT_EQ(practice.Correction(1)->Caption(), "すうじで かきましょう");
  ASSERT_EQ(practice.Correction(2)->Caption(), "こたえを かきましょう");
  for (int i = 3; i <= kGaugeCount; ++i) {
    ASSERT_GE(practice.Asked(i), 100);
    ASSERT_EQ(practice.Correction(i)->Caption(), "こたえ " + std::to_string(practice.Asked(i)) + "℃");
  }
  ExpectHintsRead(practice, "reading");

  for (int i = 1; i <= kGaugeCount; ++i) Write(practice, i, "");
  Pick(practice.RadioGroupExercise, 1);
  ClickButton(practice.ButtonMark);
  for (int i = 1; i <= kGaugeCount; ++i) ASSERT_EQ(practice.Correction(i)->Caption(), "ぼうを うごかしましょう");
  ExpectHintsRead(practice, "setting");
}

TEST_F(PracticeHintsFit, TheDaysBothPagesInCelsius) {
  Pick(Form->RadioGroupUnit, 1);
  TFormPractice& practice = NewPractice(*Form);
  practice.SetWeather(wtCloudy);
  Pick(practice.RadioGroupExercise, 2);
  ASSERT_EQ(practice.Exercise(), exDay);
  // Readings: not a number, none, wrong; the graph empty, the hour and the weather wrong,
  // the change not a number.
  Write(practice, 1, "ごど");
  for (int i = 3; i <= kGaugeCount; ++i) Write(practice, i, "-19");
  Pick(practice.RadioGroupHottest, (HottestHour(practice.Day()) - kFirstHour + 1) % kGaugeCount);
  Pick(practice.RadioGroupWeather, wtSunny);
  static_cast<QLineEdit*>(practice.EditChange->Widget())->setText("ごど");
  ClickButton(practice.ButtonMark);
  ASSERT_EQ(practice.Correction(1)->Caption(), "すうじで かきましょう");
  ASSERT_EQ(practice.Correction(2)->Caption(), "こたえを かきましょう");
  ASSERT_EQ(practice.Correction(3)->Caption(), "こたえ " + std::to_string(practice.Asked(3)) + "℃");
  ASSERT_EQ(practice.LabelCorrectionHottest->Caption(), "こたえ " + HourName(HottestHour(practice.Day()) - kFirstHour));
  ASSERT_EQ(practice.LabelCorrectionWeather->Caption(), "こたえ くもり");
  ASSERT_EQ(practice.LabelCorrectionChange->Caption(), "すうじで かきましょう");
  ASSERT_EQ(practice.LabelGraphHint->Caption(), "グラフに てんを おきましょう");
  ExpectHintsRead(practice, "the day's thermometers");
  ClickButton(practice.ButtonPage);
  ASSERT_TRUE(practice.ShowsGraph());
  ExpectHintsRead(practice, "the day's graph");

  // The change answered wrong, the weather and the hour not answered.
  ClickButton(practice.ButtonRetry);
  static_cast<QLineEdit*>(practice.EditChange->Widget())->setText("-99");
  ClickButton(practice.ButtonMark);
  ASSERT_EQ(practice.LabelCorrectionChange->Caption(), "こたえ " + std::to_string(std::abs(DayChange(practice.Day()))) + "℃");
  ASSERT_EQ(practice.LabelCorrectionWeather->Caption(), "えらびましょう");
  ExpectHintsRead(practice, "the day's graph tried again");
}

}  // namespace
