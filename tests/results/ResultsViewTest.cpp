#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QFontMetricsF>
#include <QStyle>
#include <QMenu>
#include <QPointingDevice>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <QAccessible>
#include <functional>

#include "Application.h"
#include "Button.h"
#include "DayTemperatures.h"
#include "MadeUpClass.h"
#include "PdfFile.h"
#include "Printer.h"
#include "RecordFileName.h"
#include "RecordFormat.h"
#include "ResultsFixture.h"
#include "ResultStore.h"
#include "ResultsLayout.h"
#include "Round.h"
#include "RoundRecord.h"
#include "TextFit.h"
#include "UiThread.h"
#include "UnitResults.h"

namespace {

using namespace std::chrono_literals;

TEST_F(ResultsView, ShowsEveryPupilSortsByAColumnAndAPupilsWrongAnswers) {
  TFormResults& view = Open();
  ASSERT_EQ(view.TablePupils->RowCount(), 30);
  EXPECT_EQ(view.TablePupils->Cell(0, kRounds), "4") << "rounds";
  EXPECT_EQ(view.TablePupils->Cell(0, kQuestions), "33") << "questions: read, set and a day's, and set again";
  view.TablePupils->SortBy(kPercent, false);
  for (int row = 1; row < 30; ++row)
    EXPECT_GE(std::stoi(view.TablePupils->Cell(row - 1, kPercent)), std::stoi(view.TablePupils->Cell(row, kPercent)))
        << "sorted as numbers, not as text";
  const std::string pupil = view.TablePupils->Key(29);
  view.TablePupils->ChooseKey(pupil);
  EXPECT_EQ(view.LabelWrongAnswers->Caption(), pupil + "の まちがえた問題");
  const int wrong = 33 - std::stoi(view.TablePupils->Cell(29, kRight));
  EXPECT_EQ(view.TableWrongAnswers->RowCount(), wrong);
  int wrongTemperatures = 0;
  for (int row = 0; row < wrong; ++row) {
    const std::string asked = view.TableWrongAnswers->Cell(row, 3);
    const bool temperature = asked.find_first_not_of("-0123456789") == std::string::npos;
    EXPECT_EQ(!view.TableWrongAnswers->Cell(row, 5).empty(), temperature)
        << "a kind for a wrong temperature, none for an hour, a change or a weather: " << asked;
    wrongTemperatures += temperature;
    if (view.TableWrongAnswers->Cell(row, 1) == ExerciseName(exDay)) {
      EXPECT_NE(view.TableWrongAnswers->Cell(row, 2).find("（"), std::string::npos)
          << "a day's question says what it asked";
    }
  }
  view.TableWrongAnswers->SortBy(2, true);
  for (int row = 1; row < wrong; ++row)
    EXPECT_LE(std::stoi(view.TableWrongAnswers->Cell(row - 1, 2)), std::stoi(view.TableWrongAnswers->Cell(row, 2)))
        << "questions sort by their numbers";
  int pupilMistakes = 0, classMistakes = 0;
  for (int row = 0; row < view.TableMistakes->RowCount(); ++row) {
    pupilMistakes += std::stoi(view.TableMistakes->Cell(row, 1));
    classMistakes += std::stoi(view.TableMistakes->Cell(row, 2));
  }
  EXPECT_EQ(pupilMistakes, wrongTemperatures) << "every wrong temperature has a kind";
  EXPECT_GT(classMistakes, pupilMistakes);
}

// A screen reader finds each table from the window down, named as the view's headings
// call it: the class's, the kinds of mistakes, and the chosen pupil's wrong answers.
TEST_F(ResultsView, EachTableIsNamedAsItsHeading) {
  TFormResults& view = Open();
  const std::string pupil = view.TablePupils->Key(3);
  view.TablePupils->ChooseKey(pupil);
  std::vector<std::string> tables;
  const std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
    if (!node) return;
    if (node->role() == QAccessible::Table)
      return tables.push_back(node->text(QAccessible::Name).toStdString());
    for (int i = 0; i < node->childCount(); ++i) walk(node->child(i));
  };
  walk(QAccessible::queryAccessibleInterface(view.Widget()));
  EXPECT_THAT(tables,
              ::testing::UnorderedElementsAre("せいせき", "まちがいの種類", pupil + "の まちがえた問題"));
}

// Opened alone (vennicort02 --results) the view is the only window: its close button
// ends the program instead of leaving it running unseen.
TEST_F(ResultsView, ClosedByItsButtonWhenAloneTheProgramEnds) {
  TFormResults& view = Open();
  QTimer stillRunning;
  stillRunning.setSingleShot(true);
  QObject::connect(&stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  stillRunning.start(3000);
  QTimer::singleShot(0, [&view] { Click(view.ButtonClose); });
  EXPECT_EQ(QApplication::exec(), 0) << "the event loop ended by the close button";
  EXPECT_FALSE(view.Visible());
  EXPECT_FALSE(view.Widget()->isVisible());
}

// A day's hour, change and weather, wrong, are shown as the sheet writes them: "13時",
// "6度", "晴れ", the pupil's answer as the question's.
TEST_F(ResultsView, ADaysWrongHourChangeAndWeatherAreShownAsTheSheetWritesThem) {
  TFormResults& view = Open();
  std::set<std::string> hours, weathers;
  for (int hour = 0; hour < kGaugeCount; ++hour) hours.insert(HourName(hour));
  for (int weather = 0; weather < kWeatherCount; ++weather) weathers.insert(WeatherName(TWeather(weather)));
  const std::regex change("[0-9]+度");
  std::map<std::string, int> shown;
  for (int pupil = 0; pupil < view.TablePupils->RowCount(); ++pupil) {
    view.TablePupils->ChooseKey(view.TablePupils->Key(pupil));
    for (int row = 0; row < view.TableWrongAnswers->RowCount(); ++row) {
      const std::string question = view.TableWrongAnswers->Cell(row, 2);
      const std::string asked = view.TableWrongAnswers->Cell(row, 3);
      const std::string given = view.TableWrongAnswers->Cell(row, 4);
      if (question.starts_with(std::to_string(kDayHottestQuestion) + "（")) {
        EXPECT_TRUE(hours.count(asked) && hours.count(given)) << asked << " / " << given;
        ++shown["hour"];
      } else if (question.starts_with(std::to_string(kDayChangeQuestion) + "（")) {
        EXPECT_TRUE(std::regex_match(asked, change) && std::regex_match(given, change))
            << asked << " / " << given;
        ++shown["change"];
      } else if (question.starts_with(std::to_string(kDayWeatherQuestion) + "（")) {
        EXPECT_TRUE(weathers.count(asked) && weathers.count(given)) << asked << " / " << given;
        ++shown["weather"];
      }
    }
  }
  EXPECT_GT(shown["hour"], 0);
  EXPECT_GT(shown["change"], 0);
  EXPECT_GT(shown["weather"], 0);
}

// A click on a heading sorts, and the pupil chosen stays in sight.
TEST_F(ResultsView, TheChosenPupilStaysInSightWhenTheTableIsSorted) {
  TFormResults& view = Open();
  auto* table = static_cast<QTableWidget*>(view.TablePupils->Widget());
  view.TablePupils->SortBy(kPercent, true);
  const std::string pupil = view.TablePupils->Key(25);  // near the foot once sorted so
  view.TablePupils->SortBy(kName, true);
  view.TablePupils->ChooseKey(pupil);
  table->scrollToTop();
  const auto inSight = [&] {
    const QList<QTableWidgetItem*> chosen = table->selectedItems();
    return !chosen.isEmpty() && table->viewport()->rect().contains(table->visualItemRect(chosen.front()));
  };
  ASSERT_FALSE(inSight()) << "the pupil chosen starts out of sight; choose another row";
  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(kPercent) + 10, 5));
  EXPECT_EQ(view.TablePupils->ChosenKey(), pupil);
  EXPECT_TRUE(QTest::qWaitFor(inSight, 1000)) << "sorted, it is shown";
}

// The chosen pupil's line tells the misreading practised, as the records of its rounds
// tell it; a pupil whose rounds were ordinary has none.
TEST_F(ResultsView, TellsTheMisreadingTheChosenPupilPractises) {
  TRoundRecord record = MadeUpClass(1, 1).front();
  record.Pupil = "れんしゅう する子";
  record.Time = "2026-12-14T09:00:00+09:00";
  record.Aim = msNearestNumber;
  ASSERT_EQ(Store().Record(record), "");
  TRoundRecord ordinary = record;
  ordinary.Pupil = "ふつうの 子";
  ordinary.Aim.reset();
  ASSERT_EQ(Store().Record(ordinary), "");
  TFormResults& view = Open();
  view.TablePupils->ChooseKey(record.Pupil);
  EXPECT_EQ(view.LabelPractice->Caption(), "まちがいの練習：練習中（12/14から） 近くの 数字を よんだ");
  view.TablePupils->ChooseKey(ordinary.Pupil);
  EXPECT_EQ(view.LabelPractice->Caption(), "");
}

// A damaged record is skipped and counted, never shown as a pupil's.
TEST_F(ResultsView, ADamagedRecordIsCountedAndSkipped) {
  TRoundRecord record = MadeUpClass(1, 1).front();
  record.Pupil = "けされる";
  ASSERT_EQ(Store().Record(record), "");
  for (const auto& entry : std::filesystem::directory_iterator(Store().Folder())) {
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    if (text.find("けされる") != std::string::npos) std::filesystem::resize_file(entry.path(), text.size() / 2);
  }
  TFormResults& view = Open();
  EXPECT_EQ(view.TablePupils->RowCount(), 30);
  EXPECT_NE(view.LabelUnreadable->Caption().find("読めない記録が 1件"), std::string::npos);
}

// A folder that cannot be read is said as such, not as a class without records.
TEST_F(ResultsView, AFolderThatCannotBeReadIsSaidSo) {
  const std::filesystem::path file = Store().Folder() / "notes";
  std::ofstream(file) << "not a folder";
  Open(file);
  const std::string notice = View->LabelUnreadable->Caption();
  EXPECT_NE(notice.find("このフォルダを 読めません"), std::string::npos) << notice;
  EXPECT_EQ(notice.find("まだ"), std::string::npos) << notice;
  EXPECT_FALSE(View->ButtonCsv->Enabled());
}

// A missing class folder is the school's to make (or to mount), not the practice's.
TEST_F(ResultsView, AMissingClassFolderIsNotPromisedToTheFirstPractice) {
  Open(Store().Folder() / "4-2");
  EXPECT_EQ(View->LabelUnreadable->Caption(),
            "このフォルダは ありません。フォルダの 場所を たしかめてください。");
}

// A class list that gives the pupils no names to pick is said to the teacher.
TEST_F(ResultsView, AClassListThatIsNoTextIsSaidSo) {
  std::ofstream(Store().Folder() / kClassListFile, std::ios::binary)
      << std::string("\x89PNG\r\n\x1A\n\0\0", 10);
  const std::string notice = Open().LabelUnreadable->Caption();
  EXPECT_TRUE(notice.starts_with("なまえ.txt が よめません: 文字の ファイルでは ありません。")) << notice;
}

TEST_F(ResultsView, DeletingAsksFirstAndRemovesOnlyWhatWasChosen) {
  TFormResults& view = Open();
  const std::string pupil = view.TablePupils->Key(3);
  view.TablePupils->ChooseKey(pupil);
  Answer(false);
  Click(view.ButtonDeletePupil);
  EXPECT_EQ(view.TablePupils->RowCount(), 30) << "stayed";
  Answer(true);
  Click(view.ButtonDeletePupil);
  EXPECT_EQ(Notice(), "4件 消しました。");
  ASSERT_EQ(view.TablePupils->RowCount(), 29);
  for (int row = 0; row < 29; ++row) EXPECT_NE(view.TablePupils->Key(row), pupil);
  EXPECT_FALSE(view.TablePupils->ChosenKey()) << "no other child is chosen in the deleted one's place";
  EXPECT_FALSE(view.ButtonDeletePupil->Enabled());
  EXPECT_EQ(Store().Load().Records.size(), 29u * 4);
  Answer(true);
  Click(view.ButtonDeleteAll);
  EXPECT_EQ(view.TablePupils->RowCount(), 0);
  EXPECT_TRUE(Store().Load().Records.empty());
  EXPECT_NE(view.LabelUnreadable->Caption().find("まだ記録がありません"), std::string::npos) << "says why it is empty";
  EXPECT_FALSE(view.ButtonDeletePupil->Enabled());
}

// What writes cut off left long ago is counted and offered to clear, and deleting says
// how many it deleted and how many it could not.
TEST_F(ResultsView, LeftoversAreOfferedToClearAndDeletingSaysWhatItCouldNotDelete) {
  for (const char* name : {".round-cut-1.txt", ".round-cut-2.txt"}) {
    const std::filesystem::path leftover = Store().Folder() / name;
    std::ofstream(leftover) << "vennicort02 round 2\n";
    std::filesystem::last_write_time(leftover, std::filesystem::file_time_type::clock::now() - 1h);
  }
  TFormResults& view = Open();
  EXPECT_EQ(view.LabelUnreadable->Caption(),
            "書きこみの とちゅうで 止まった ファイルが 2件 のこっています。");
  ASSERT_TRUE(view.ButtonDeleteLeftovers->Visible());
  ExpectTextsFit(view.Controls(), QRectF(0, 0, kResultsContentWidth, kResultsContentHeight), "leftovers");
  Click(view.ButtonDeleteLeftovers);
  EXPECT_EQ(Notice(), "2件 消しました。");
  EXPECT_FALSE(view.ButtonDeleteLeftovers->Visible());
  EXPECT_EQ(view.LabelUnreadable->Caption(), "");

  // A folder named as a record is no file to delete.
  std::filesystem::create_directories(Store().Folder() / "round-folder.txt" / "inside");
  Answer(true);
  Click(view.ButtonDeleteAll);
  EXPECT_EQ(Notice(), "120件 消しました。1件は 消せませんでした。");
}

// On the screens of schools the whole view is in sight, its texts whole.
TEST_F(ResultsView, FitsTheScreensOfSchools) {
  TFormResults& view = Open();
  ExpectTextsFit(view.Controls(), QRectF(0, 0, kResultsContentWidth, kResultsContentHeight), "30 pupils");
  const auto* table = static_cast<QTableWidget*>(view.TablePupils->Widget());
  double smallest = 0;
  for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1920, 1080}, std::pair{1366, 698}}) {
    view.SetBounds(0, 0, width - TForm::kFrameWidth, height - TForm::kFrameHeight);
    const double scale = view.ContentScale();
    EXPECT_LE(kResultsContentWidth * scale, view.ClientWidth() + 1) << width;
    EXPECT_LE(kResultsContentHeight * scale, view.ClientHeight() + 1) << width;
    EXPECT_GE(34 * scale, 28) << width << ": buttons large enough to tap";
    EXPECT_GE(table->rowHeight(0) * scale, 22) << width << ": rows large enough to tap";
    if (width == 1024) smallest = scale;
    // Maximised on a projector, the rows and their type grow; the view does not show
    // more of them instead.
    if (width == 1920) {
      EXPECT_GE(table->font().pixelSize() * scale, 22) << "type read across a classroom";
      EXPECT_GE(scale, 1.6 * smallest);
    }
  }
}

// Every heading is whole, bold as it is drawn while a row is chosen and with the sort
// mark beside it, also in the type that the netbook's scale gives (「正答率%」 was cut).
TEST_F(ResultsView, EveryHeadingIsWholeOnTheScreensOfSchools) {
  TFormResults& view = Open();
  for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1920, 1080}}) {
    view.SetBounds(0, 0, width - TForm::kFrameWidth, height - TForm::kFrameHeight);
    const double scale = view.ContentScale();
    for (TTable* control : {view.TablePupils, view.TableMistakes, view.TableWrongAnswers}) {
      QHeaderView* header = static_cast<QTableWidget*>(control->Widget())->horizontalHeader();
      QFont bold = header->font();
      bold.setBold(true);
      bold.setPixelSize(static_cast<int>(std::lround(bold.pixelSize() * scale)));
      const int around = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) +
                         header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
      for (int column = 0; column < header->count(); ++column) {
        const QString text = header->model()->headerData(column, Qt::Horizontal).toString();
        EXPECT_GE(header->sectionSize(column), header->sectionSizeHint(column)) << text.toStdString();
        EXPECT_LE(QFontMetricsF(bold).horizontalAdvance(text) + around * scale, header->sectionSize(column) * scale)
            << width << ": " << text.toStdString();
      }
    }
  }
}

// After a deletion the notice stands above the buttons: the teacher sees 「最新にする」.
TEST_F(ResultsView, TheNoticeLeavesTheButtonsInSight) {
  TFormResults& view = Open();
  for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1920, 1080}}) {
    view.SetBounds(0, 0, width - TForm::kFrameWidth, height - TForm::kFrameHeight);
    view.TablePupils->ChooseKey(view.TablePupils->Key(0));
    Answer(true);
    Click(view.ButtonDeletePupil);
    ASSERT_EQ(Notice(), "4件 消しました。");
    const QRect notice = view.Widget()->findChild<QLabel*>("Notice")->geometry();
    const TPoint origin = view.ContentOrigin();
    const double scale = view.ContentScale();
    for (TButton* button : {view.ButtonReload, view.ButtonCsv, view.ButtonClose}) {
      const QRect shown(origin.X + static_cast<int>(button->Left() * scale), origin.Y + static_cast<int>(button->Top() * scale),
                        static_cast<int>(button->Width() * scale), static_cast<int>(button->Height() * scale));
      EXPECT_FALSE(notice.intersects(shown)) << width << ": " << button->Caption();
    }
    EXPECT_TRUE(view.Widget()->rect().contains(notice)) << width;
  }
}

// The class list's order is the class's own (出席番号), which no sort of the names
// gives: 伊藤 before 上田, though 上 comes first in Unicode. A pupil of the list who has
// not practised is there with 0 rounds; one not on it comes after, without a number.
TEST_F(ResultsFixture, PupilsStandInTheClassListsOrderPractisedOrNot) {
  for (const char* pupil : {"上田 たけし", "ゲスト"}) {
    TRoundRecord record = MadeUpClass(1, 1).front();
    record.Pupil = pupil;
    ASSERT_EQ(Store().Record(record), "");
  }
  std::ofstream(Store().Folder() / kClassListFile) << "伊藤 さくら\n上田 たけし\n";
  TFormResults& view = Open();
  const auto shown = [&view] {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < view.TablePupils->RowCount(); ++row)
      rows.push_back({view.TablePupils->Cell(row, kNumber), view.TablePupils->Cell(row, kName),
                      view.TablePupils->Cell(row, kRounds), view.TablePupils->Cell(row, kPercent)});
    return rows;
  };
  using Rows = std::vector<std::vector<std::string>>;
  const Rows listOrder{{"1", "伊藤 さくら", "0", "－"}, {"2", "上田 たけし", "1", view.TablePupils->Cell(1, kPercent)},
                       {"", "ゲスト", "1", view.TablePupils->Cell(2, kPercent)}};
  EXPECT_EQ(shown(), listOrder);
  EXPECT_EQ(view.TablePupils->ChosenKey(), "伊藤 さくら");
  EXPECT_EQ(view.TableWrongAnswers->RowCount(), 0);
  EXPECT_FALSE(view.ButtonPrintPupil->Enabled()) << "no slip of nothing";
  EXPECT_FALSE(view.ButtonDeletePupil->Enabled()) << "no records to delete";
  std::vector<bool> offered;
  QTimer::singleShot(0, [&offered] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << "the menu is open";
    for (const QAction* action : menu->actions()) offered.push_back(action->isEnabled());
    menu->close();
  });
  view.PopupMenuResults->Popup(0, 0);
  EXPECT_EQ(offered, (std::vector<bool>{true, false})) << "the class's PDF, not this pupil's";
  // Sorted by name, and back by a click on 番.
  view.TablePupils->SortBy(kName, true);
  EXPECT_NE(shown(), listOrder);
  QHeaderView* header = static_cast<QTableWidget*>(view.TablePupils->Widget())->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(kNumber) + 5, 5));
  EXPECT_EQ(shown(), listOrder);
}

// A large folder shows its first rows early (see TFolderLoader); they stand in the class
// list's order already, so the pupil chosen first is the list's first, not the first name.
TEST_F(ResultsFixture, TheFirstRowsShownEarlyStandInTheClassListsOrder) {
  // Written plainly: the store's syncing each of them would take the test half a minute.
  for (const TRoundRecord& record : MadeUpClass(30, TFolderLoader::kFirstRowsAtMost / 30 + 2))
    std::ofstream(Store().Folder() / NewRecordFileName()) << WriteRecord(record);
  std::ofstream(Store().Folder() / kClassListFile) << "わたなべ けんと\nあおき はると\n";
  TFormResults& view = Open();
  EXPECT_EQ(view.TablePupils->ChosenKey(), "わたなべ けんと");
  EXPECT_EQ(view.TablePupils->Key(0), "わたなべ けんと");
}

// Today's or this week's rounds, by the teacher's calendar (a clock pinned on Wednesday
// 16 December 2026): the pupils' table, the chosen pupil's wrong answers, the CSV and the
// printed class table follow the period chosen, by touch or by keys.
TEST_F(ResultsFixture, ThePeriodChosenIsWhatTheTablesTheCsvAndThePagesHold) {
  const auto round = [](const std::string& pupil, const std::string& time, int wrong) {
    TRoundRecord record{pupil, time, "pc1", exRead, "", {-20, 50, 1, 10}, {}};
    for (int q = 1; q <= kGaugeCount; ++q)
      record.Answers.push_back({q * 5, std::to_string(q == wrong ? q * 5 + 1 : q * 5), q == wrong ? mkWrong : mkRight});
    return record;
  };
  for (const TRoundRecord& record : {round("あおき はると", "2026-12-16T09:00:00+09:00", 1),
                                     round("あおき はると", "2026-12-14T10:00:00+09:00", 2),
                                     round("あおき はると", "2026-12-11T10:00:00+09:00", 3),
                                     round("いとう ゆい", "2026-12-10T10:00:00+09:00", 4)})
    ASSERT_EQ(Store().Record(record), "");
  TFormResults& view = Open();
  view.Today = [] { return std::chrono::year_month_day(std::chrono::year(2026) / 12 / 16); };
  const auto rounds = [&view](const std::string& pupil) {
    for (int row = 0; row < view.TablePupils->RowCount(); ++row)
      if (view.TablePupils->Key(row) == pupil) return std::stoi(view.TablePupils->Cell(row, kRounds));
    return -1;
  };
  EXPECT_EQ(rounds("あおき はると"), 3) << "all, at first";
  EXPECT_EQ(rounds("いとう ゆい"), 1);

  // A tap, as a touch screen delivers it to the window.
  auto* thisWeek = view.RadioGroupPeriod->Widget()->findChildren<QRadioButton*>().at(1);
  const QPoint inContent = thisWeek->mapTo(view.ClientWidget(), QPoint(12, thisWeek->height() / 2));
  const QPoint at(view.ContentOrigin().X + static_cast<int>(inContent.x() * view.ContentScale()),
                  view.ContentOrigin().Y + static_cast<int>(inContent.y() * view.ContentScale()));
  QWindow* window = view.Widget()->windowHandle();
  QPointingDevice* screen = QTest::createTouchDevice();
  QTest::touchEvent(window, screen).press(0, at, window);
  QTest::touchEvent(window, screen).release(0, at, window);
  QApplication::processEvents();
  EXPECT_EQ(view.RadioGroupPeriod->ItemIndex(), 1) << "tapped: this week";
  EXPECT_EQ(rounds("あおき はると"), 2) << "Monday and today; not last Friday";
  EXPECT_EQ(rounds("いとう ゆい"), -1) << "no round this week, and not on a class list";
  view.TablePupils->ChooseKey("あおき はると");
  EXPECT_EQ(view.TableWrongAnswers->RowCount(), 2);
  const PdfFile table(SaveBy(view.ButtonPrintClass, "week.pdf"));
  const std::string text = table.Text();
  EXPECT_NE(text.find("今週（12月14日〜12月20日）"), std::string::npos) << text;
  EXPECT_EQ(text.find("いとう ゆい"), std::string::npos);

  view.TablePupils->SetFocus();
  QTest::keyClick(view.TablePupils->Widget(), Qt::Key_T, Qt::AltModifier);
  EXPECT_EQ(view.RadioGroupPeriod->ItemIndex(), 0) << "Alt+T: today";
  EXPECT_EQ(rounds("あおき はると"), 1);
  ASSERT_EQ(view.TableWrongAnswers->RowCount(), 1);
  EXPECT_EQ(view.TableWrongAnswers->Cell(0, 0), "2026/12/16 9:00");
  std::ifstream csv(SaveBy(view.ButtonCsv, "today.csv"));
  int lines = 0;
  for (std::string line; std::getline(csv, line);) ++lines;
  EXPECT_EQ(lines, 1 + kGaugeCount) << "the heading and today's round";

  view.Today = [] { return std::chrono::year_month_day(std::chrono::year(2026) / 12 / 18); };
  Click(view.ButtonReload);
  EXPECT_EQ(view.TablePupils->RowCount(), 0);
  EXPECT_EQ(view.LabelUnreadable->Caption(), "この期間の 記録は ありません。「すべて」で 前の 記録が 見られます。");
  EXPECT_FALSE(view.ButtonCsv->Enabled());
}

// The made-up class keeps only what the practice window keeps: each mark the one that the
// exercise layer gives the answer; a day's readings and points in its weather's shape, its
// hottest hour one of 9時 to 14時, its change as written and a weather that the sheet names.
TEST(MadeUpClass, KeepsOnlyWhatThePracticeWindowKeeps) {
  int days = 0;
  for (const TRoundRecord& record : MadeUpClass(30, 20)) {
    const int count = QuestionCount(record.Exercise);
    ASSERT_EQ(static_cast<int>(record.Answers.size()), count);
    std::vector<std::optional<int>> given;
    for (int q = 1; q <= count; ++q) {
      const TAnswerRecord& answer = record.Answers[static_cast<std::size_t>(q - 1)];
      const TAnswerKind kind = AnswerKindOf(record.Exercise, q);
      given.push_back(AnsweredValue(kind, answer));
      ASSERT_TRUE(given.back()) << q << ": " << answer.Response;
      const TResponse response =
          kind == akWritten ? TResponse{answer.Response, std::nullopt} : TResponse{"", given.back()};
      EXPECT_EQ(answer.Mark, MarkResponse(kind, response, answer.Asked)) << q << ": " << answer.Response;
    }
    if (record.Exercise != exDay) continue;
    ++days;
    const auto asked = [&record](int q) { return record.Answers[static_cast<std::size_t>(q - 1)].Asked; };
    const auto answered = [&given](int q) { return *given[static_cast<std::size_t>(q - 1)]; };
    ASSERT_GE(asked(kDayWeatherQuestion), 0);
    ASSERT_LT(asked(kDayWeatherQuestion), kWeatherCount);
    TDay day{TWeather(asked(kDayWeatherQuestion)), {}};
    for (int hour = 0; hour < kGaugeCount; ++hour) {
      day.Values[static_cast<std::size_t>(hour)] = asked(hour + 1);
      EXPECT_EQ(asked(kDayFirstPoint + hour), asked(hour + 1)) << "a point asks its hour's reading";
    }
    EXPECT_TRUE(KeepsWeather(day.Weather, day.Values, record.Scale.LineInterval)) << WeatherName(day.Weather);
    EXPECT_EQ(asked(kDayHottestQuestion), HottestHour(day));
    EXPECT_EQ(asked(kDayChangeQuestion), std::abs(DayChange(day)));
    EXPECT_GE(answered(kDayHottestQuestion), kFirstHour);
    EXPECT_LT(answered(kDayHottestQuestion), kFirstHour + kGaugeCount);
    EXPECT_GE(answered(kDayChangeQuestion), 0);
    EXPECT_GE(answered(kDayWeatherQuestion), 0);
    EXPECT_LT(answered(kDayWeatherQuestion), kWeatherCount);
  }
  EXPECT_EQ(days, 30 * 6) << "every third round a day";
}

}  // namespace
