#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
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
#include "ResultStore.h"
#include "ResultsLayout.h"
#include "Round.h"
#include "RoundRecord.h"
#include "TextFit.h"
#include "UiThread.h"
#include "UnitResults.h"

namespace {

using namespace std::chrono_literals;

// The results view over a folder of a made-up class's practice.
class ResultsView : public ::testing::Test {
 protected:
  ResultsView() {
    const int pupils = 30, rounds = 4;
    for (const TRoundRecord& record : MadeUpClass(pupils, rounds)) EXPECT_EQ(Store().Record(record), "");
  }
  ~ResultsView() override { ReleasePrinter(); }
  TResultStore Store() const { return TResultStore(Folder.path().toStdString()); }
  TFormResults& Open() { return Open(Store().Folder()); }
  TFormResults& Open(const std::filesystem::path& folder) {
    View = std::make_unique<TFormResults>(nullptr, folder);
    View->Show();
    Loaded(*View);
    return *View;
  }
  // Lets the view read its folder in the background to the end.
  static void Loaded(const TFormResults& view) {
    EXPECT_TRUE(WaitWhilePainting([&] { return !view.Loading(); }, 30s)) << "loaded in time";
  }
  // Answers the question that the next step asks, going on or staying.
  static void Answer(bool goOn) {
    QTimer::singleShot(0, [goOn] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box) << "a question is asked";
      for (QAbstractButton* button : box->buttons())
        if ((box->buttonRole(button) == QMessageBox::AcceptRole) == goOn) button->click();
    });
  }
  // Clicks as the teacher does, and lets a reload that the click started end.
  static void Click(TButton* button) {
    static_cast<QPushButton*>(button->Widget())->click();
    if (const auto* view = dynamic_cast<const TFormResults*>(button->Owner())) Loaded(*view);
  }
  // What the view says at its foot for a while.
  std::string Notice() const {
    const auto* notice = View->Widget()->findChild<QLabel*>("Notice");
    return notice && notice->isVisible() ? notice->text().toStdString() : std::string();
  }
  std::string PrintToPdf(TButton* button, const std::string& name) {
    const std::string path = Folder.filePath(QString::fromStdString(name)).toStdString();
    Printer().SetOutputFile(path);
    Click(button);
    return path;
  }

  QTemporaryDir Folder;
  std::unique_ptr<TFormResults> View;
};

TEST_F(ResultsView, ShowsEveryPupilSortsByAColumnAndAPupilsWrongAnswers) {
  TFormResults& view = Open();
  ASSERT_EQ(view.TablePupils->RowCount(), 30);
  EXPECT_EQ(view.TablePupils->Cell(0, 1), "4") << "rounds";
  EXPECT_EQ(view.TablePupils->Cell(0, 2), "33") << "questions: read, set and a day's, and set again";
  view.TablePupils->SortBy(4, false);
  for (int row = 1; row < 30; ++row)
    EXPECT_GE(std::stoi(view.TablePupils->Cell(row - 1, 4)), std::stoi(view.TablePupils->Cell(row, 4)))
        << "sorted as numbers, not as text";
  const std::string pupil = view.TablePupils->Key(29);
  view.TablePupils->ChooseKey(pupil);
  EXPECT_EQ(view.LabelWrongAnswers->Caption(), pupil + "の まちがえた問題");
  const int wrong = 33 - std::stoi(view.TablePupils->Cell(29, 3));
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
  view.TablePupils->SortBy(4, true);
  const std::string pupil = view.TablePupils->Key(25);  // near the foot once sorted so
  view.TablePupils->SortBy(0, true);
  view.TablePupils->ChooseKey(pupil);
  table->scrollToTop();
  const auto inSight = [&] {
    const QList<QTableWidgetItem*> chosen = table->selectedItems();
    return !chosen.isEmpty() && table->viewport()->rect().contains(table->visualItemRect(chosen.front()));
  };
  ASSERT_FALSE(inSight()) << "the pupil chosen starts out of sight; choose another row";
  QHeaderView* header = table->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(4) + 10, 5));
  EXPECT_EQ(view.TablePupils->ChosenKey(), pupil);
  EXPECT_TRUE(QTest::qWaitFor(inSight, 1000)) << "sorted, it is shown";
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
  EXPECT_NE(notice.find("文字の ファイルでは ない"), std::string::npos) << notice;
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
  for (const auto& [width, height] : {std::pair{1024, 600}, std::pair{1920, 1080}}) {
    view.SetBounds(0, 0, width - TForm::kFrameWidth, height - TForm::kFrameHeight);
    const double scale = view.ContentScale();
    EXPECT_LE(kResultsContentWidth * scale, view.ClientWidth() + 1) << width;
    EXPECT_LE(kResultsContentHeight * scale, view.ClientHeight() + 1) << width;
    EXPECT_GE(34 * scale, 28) << width << ": buttons large enough to tap";
  }
}

// The class table and a pupil's slip, each on one A4 portrait page.
TEST_F(ResultsView, TheClassTableAndAPupilsSlipPrintOnOnePageEach) {
  TFormResults& view = Open();
  Printer().SetOrientation(poLandscape);
  const PdfFile table(PrintToPdf(view.ButtonPrintClass, "class.pdf"));
  EXPECT_EQ(table.Info("Pages"), "1");
  EXPECT_NE(table.Info("Page size").find("595"), std::string::npos) << "portrait A4: " << table.Info("Page size");
  const std::string text = table.Text();
  EXPECT_NE(text.find("わたなべ けんと"), std::string::npos) << "the last of 30 pupils is on the page";
  EXPECT_NE(text.find("マイナスの"), std::string::npos);
  view.TablePupils->ChooseKey("あおき はると");
  const PdfFile slip(PrintToPdf(view.ButtonPrintPupil, "slip.pdf"));
  EXPECT_EQ(slip.Info("Pages"), "1");
  EXPECT_NE(slip.Text().find("あおき はると"), std::string::npos);
  EXPECT_EQ(Printer().Orientation(), poLandscape) << "the sheets' printer is left as it was";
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
    EXPECT_TRUE(KeepsWeather(day.Weather, day.Values)) << WeatherName(day.Weather);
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

// A pupil who got many wrong: every wrong answer on the slip, in type a teacher reads at
// a glance, on as many pages as it takes, each page with the name and its number.
TEST_F(ResultsView, APupilsSlipHoldsEveryWrongAnswerOnAsManyPagesAsItTakes) {
  const std::string pupil = "まちがい おおい";
  const int wrong = 156;
  const auto twoDigits = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
  std::vector<std::string> shownTimes;
  for (int i = 0; i < wrong; ++i) {
    const int hour = 9 + i / 60, minute = i % 60;
    TRoundRecord record{pupil, "2026-12-11T" + twoDigits(hour) + ":" + twoDigits(minute) + ":00+09:00",
                        "pc1", exRead, "", {-20, 50, 1, 10}, {}};
    for (int q = 1; q <= kGaugeCount; ++q) record.Answers.push_back({q * 5, std::to_string(q * 5), mkRight});
    record.Answers[static_cast<std::size_t>(i % kGaugeCount)] = {i % 50, std::to_string(i % 50 + 1), mkWrong};
    ASSERT_EQ(Store().Record(record), "");
    shownTimes.push_back("2026/12/11 " + std::to_string(hour) + ":" + twoDigits(minute));
  }
  TFormResults& view = Open();
  view.TablePupils->ChooseKey(pupil);
  ASSERT_EQ(view.TableWrongAnswers->RowCount(), wrong);
  const PdfFile slip(PrintToPdf(view.ButtonPrintPupil, "many.pdf"));
  const int pages = std::stoi(slip.Info("Pages"));
  EXPECT_GT(pages, 1);
  const std::string all = slip.Text();
  for (const std::string& time : shownTimes)
    EXPECT_NE(all.find(time), std::string::npos) << time << " is on the slip";
  for (int page = 1; page <= pages; ++page) {
    std::string text = slip.Text(page);
    EXPECT_NE(text.find(pupil), std::string::npos) << page;
    EXPECT_EQ(text.find("正答率") != std::string::npos, page == 1)
        << page << ": the summary on the first page";
    std::erase(text, ' ');
    EXPECT_NE(text.find(std::to_string(page) + "/" + std::to_string(pages)), std::string::npos) << page;
  }
  // Each word's box is as tall as its type.
  const std::string boxes = Capture({"pdftotext", "-bbox", slip.Path, "-"});
  const std::regex word("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">");
  double smallest = 1000;
  for (auto match = std::sregex_iterator(boxes.begin(), boxes.end(), word); match != std::sregex_iterator();
       ++match)
    smallest = std::min(smallest, std::stod((*match)[2]) - std::stod((*match)[1]));
  EXPECT_GE(smallest, 9.0) << "points";
}

}  // namespace
