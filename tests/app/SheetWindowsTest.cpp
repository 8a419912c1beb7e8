#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "Json.h"
#include "ResultStore.h"
#include "ScopedValue.h"
#include "SheetWindows.h"
#include "UiThread.h"
#include "UnitClass.h"
#include "UnitPractice.h"
#include "UnitResults.h"
#include "WorksheetFixture.h"

namespace {

// The windows opened from the sheet's menu, as the program binds them, keeping their
// rounds in a folder of the test's own.
class SheetWindows : public WorksheetFixture {
 protected:
  SheetWindows() { BindSheetWindows(*Form, Results); }
  TFormPractice& Practice() { return *Form->FindOwned<TFormPractice>(); }
  // Opens the practice window from the menu; the pupil types `name` into the question
  // that comes up, or goes on without one when it is empty.
  void OpenPractice(const QString& name) {
    QTimer::singleShot(0, [name] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      ASSERT_TRUE(dialog) << "the name is asked";
      auto* box = dialog->findChild<QLineEdit*>();
      ASSERT_TRUE(box);
      box->setText(name);
      const auto role = name.isEmpty() ? QDialogButtonBox::RejectRole : QDialogButtonBox::AcceptRole;
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      for (QAbstractButton* button : buttons->buttons())
        if (buttons->buttonRole(button) == role) QTest::keyClick(button, Qt::Key_Return);
    });
    Form->OnPractice(Form.get());
  }
  void AnswerAllRight() {
    for (int i = 1; i <= kGaugeCount; ++i) Practice().Answer(i)->SetText(std::to_string(Practice().Asked(i)));
    ClickButton(Practice().ButtonMark);
  }
  QTemporaryDir Folder;
  TResultsFolder Results{Folder.path().toStdString()};
};

TEST_F(SheetWindows, ThePracticeWindowTakesTheSheetsNewSettingsAtItsNextRound) {
  OpenPractice("");
  const int asked = Practice().Asked(1);
  Pick(Form->RadioGroupUnit, 1);
  Pick(Form->RadioGroupBarColor, 1);
  EXPECT_EQ(Practice().LabelUnit1->Caption(), "度") << "the round open keeps its settings";
  EXPECT_EQ(Practice().Asked(1), asked);
  ClickButton(Practice().ButtonNext);
  EXPECT_EQ(Practice().LabelUnit1->Caption(), "℃");
  EXPECT_EQ(Practice().Gauge(1)->TypeUnitKind(), ukSign);
  EXPECT_EQ(Practice().Gauge(6)->BarColor(), clBlue);
}

TEST_F(SheetWindows, ChoosingPracticeAgainBringsTheOpenWindowWithItsTally) {
  OpenPractice("");
  TFormPractice* first = &Practice();
  first->Answer(1)->SetText(std::to_string(first->Asked(1)));
  ClickButton(first->ButtonMark);
  ASSERT_EQ(first->Tally().Rounds, 1);
  Form->OnPractice(Form.get());
  EXPECT_EQ(&Practice(), first) << "asks no name again";
  EXPECT_EQ(Practice().Tally().Rounds, 1);
  EXPECT_TRUE(Practice().Visible());
}

// The pupil's name, asked as the window opens, goes with every round into the folder;
// the results view opened from the same menu shows it.
TEST_F(SheetWindows, APupilsRoundsAreKeptUnderTheNameAndShownInTheResults) {
  OpenPractice("  はなこ ");
  EXPECT_EQ(Practice().Pupil(), "はなこ");
  EXPECT_EQ(Practice().LabelPupil->Caption(), "なまえ：はなこ");
  AnswerAllRight();
  ClickButton(Practice().ButtonNext);
  ClickButton(Practice().ButtonMark);  // nothing written: nothing counted, nothing kept
  Practice().Answer(1)->SetText(std::to_string(Practice().Asked(1) + 1));
  ClickButton(Practice().ButtonMark);
  ASSERT_TRUE(WaitWhilePainting([&] { return Practice().AllRoundsKept(); }, std::chrono::seconds(10)));
  const auto loaded = TResultStore(Folder.path().toStdString()).Load();
  ASSERT_EQ(loaded.Records.size(), 2u);
  EXPECT_EQ(loaded.Records[0].Pupil, "はなこ");
  EXPECT_EQ(loaded.Records[1].Answers[0].Mark, mkWrong);
  Form->OnResults(Form.get());
  TFormResults& results = *Form->FindOwned<TFormResults>();
  ASSERT_TRUE(WaitWhilePainting([&] { return !results.Loading(); }, std::chrono::seconds(10)));
  ASSERT_EQ(results.TablePupils->RowCount(), 1);
  EXPECT_EQ(results.TablePupils->Key(0), "はなこ");
  EXPECT_EQ(results.TablePupils->Cell(0, 2), "2") << "rounds, after the number and the name";
  EXPECT_EQ(results.TableWrongAnswers->RowCount(), 1);
}

// Opened from the sheet's menu, the results view's close button closes the view alone;
// the menu opens it again.
TEST_F(SheetWindows, TheResultsViewOpenedFromTheMenuClosesAloneAndOpensAgain) {
  Form->OnResults(Form.get());
  TFormResults& results = *Form->FindOwned<TFormResults>();
  ASSERT_TRUE(results.Widget()->isVisible());
  QTimer::singleShot(0, [&results] { ClickButton(results.ButtonClose); });
  QTimer::singleShot(300, [] { QCoreApplication::exit(7); });
  EXPECT_EQ(QApplication::exec(), 7) << "the program goes on with the sheet";
  EXPECT_FALSE(results.Widget()->isVisible());
  EXPECT_TRUE(Form->Widget()->isVisible());
  Form->OnResults(Form.get());
  EXPECT_EQ(Form->FindOwned<TFormResults>(), &results);
  EXPECT_TRUE(results.Widget()->isVisible()) << "shown again";
}

// Without a class list the question asks for the name alone, with no list to open.
TEST_F(SheetWindows, WithoutAClassListTheNameIsTypedWithNoListToOpen) {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>()->text().toStdString(), "なまえを かいてね。");
    EXPECT_FALSE(dialog->findChild<QComboBox*>()) << "no ▼ that opens an empty list";
    QTest::keyClicks(dialog->findChild<QLineEdit*>(), "taro");
    QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_Return);
  });
  Form->OnPractice(Form.get());
  EXPECT_EQ(Practice().Pupil(), "taro");
}

// A name from the class list: its first letters and one Enter.
TEST_F(SheetWindows, ANameFromTheClassListIsTypedInPartAndOneEnterStarts) {
  std::ofstream(Folder.filePath("なまえ.txt").toStdString()) << "hanako\ntaro\n";
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>()->text().toStdString(), "なまえを かくか、▼を おして えらんでね。");
    auto* box = dialog->findChild<QComboBox*>();
    ASSERT_EQ(box->count(), 2) << "the class list";
    QTest::keyClicks(box->lineEdit(), "han");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    if (!dialog->isVisible()) return;
    ADD_FAILURE() << "one Enter starts";
    dialog->accept();
  });
  Form->OnPractice(Form.get());
  EXPECT_EQ(Practice().Pupil(), "hanako");
}

// A pupil who writes their name in kana, as the class list from the school's roster reads
// it, practises under the list's name, so that the teacher finds the rounds beside it.
TEST_F(SheetWindows, ANameTypedInKanaIsThePupilOfTheRosterWhoseKanaItIs) {
  std::ofstream(Folder.filePath("名簿.csv").toStdString())
      << "出席番号,氏名,ふりがな\r\n1,青木 はると,あおき はると\r\n2,上田 そら,うえだ そら\r\n";
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    auto* box = dialog->findChild<QComboBox*>();
    ASSERT_EQ(box->count(), 2) << "the class list";
    box->lineEdit()->insert(QString::fromUtf8("うえだ　そら"));
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
  });
  Form->OnPractice(Form.get());
  EXPECT_EQ(Practice().Pupil(), "上田 そら");
}

// A class list that cannot be read is said over the question, where the teacher who
// starts the pupils sees it, and the name is typed.
TEST_F(SheetWindows, AClassListThatCannotBeReadIsSaidInTheNameQuestion) {
  std::filesystem::create_directory(Folder.filePath("なまえ.txt").toStdString());
  std::string question;
  bool listToOpen = true;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    question = dialog->findChild<QLabel*>()->text().toStdString();
    listToOpen = dialog->findChild<QComboBox*>() != nullptr;
    dialog->reject();
  });
  Form->OnPractice(Form.get());
  EXPECT_TRUE(question.starts_with("なまえ.txt が よめません: ふつうの ファイルでは ありません")) << question;
  EXPECT_TRUE(question.ends_with("なまえを かいてね。")) << question;
  EXPECT_FALSE(listToOpen);
}

}  // namespace

namespace {

// `--practice --exercise day` shows the day's exercise behind the question of the name,
// not the reading it would otherwise open with.
TEST_F(SheetWindows, ThePracticeWindowShowsItsExerciseBehindTheNameQuestion) {
  std::optional<TExercise> behind;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog) << "the name is asked";
    behind = Practice().Exercise();
    dialog->reject();
  });
  ::OpenPractice(*Form, Results, std::nullopt, [](TFormPractice& practice) { practice.ChooseExercise(exDay); });
  EXPECT_EQ(behind, exDay);
}

}  // namespace

namespace {

// 「クラスで れんしゅう」 from the sheet's menu, on the loopback: the sheet's new settings
// reach each pupil's next round, and a round kept shows in the results view as it comes.
class SheetClass : public WorksheetFixture {
 protected:
  SheetClass() : Delay(TFormResults::RefreshDelay, std::chrono::milliseconds(50)) {
    BindSheetWindows(*Form, Results, {std::string("127.0.0.1"), 0});
  }
  TFormClass& Class() { return *Form->FindOwned<TFormClass>(); }
  THttpResponse Ask(const std::string& method, const std::string& path, const std::string& body = {},
                    const std::string& pass = {}) {
    THttpRequest request;
    request.Method = method;
    request.Target = "/" + Class().Service().Class().Code() + path;
    request.ContentType = "application/json";
    request.Body = body;
    request.Pupil = pass;
    return TClassProtocol(Class().Service().Class()).Answer(request);
  }
  ScopedValue<std::chrono::milliseconds> Delay;
  QTemporaryDir Folder;
  TResultsFolder Results{Folder.path().toStdString()};
};

TEST_F(SheetClass, TheSheetsSettingsReachEachPupilsNextRoundAndRoundsReachTheResults) {
  Form->OnResults(Form.get());
  TFormResults& results = *Form->FindOwned<TFormResults>();
  WaitWhilePainting([&] { return !results.Loading(); }, std::chrono::seconds(10));
  Form->OnClass(Form.get());
  ASSERT_TRUE(Form->FindOwned<TFormClass>());
  EXPECT_EQ(Class().Service().JoinAddresses().at(0).rfind("http://127.0.0.1:", 0), 0u);
  const THttpResponse joined = Ask("POST", "/api/join", R"({"seat":1})");
  const std::string pass = *TJson::Parse(joined.Body)->Find("pass")->String();
  Pick(Form->RadioGroupUnit, 1);
  const auto unitOf = [](const THttpResponse& sitting) {
    return *TJson::Parse(sitting.Body)->Find("questions")->Array()->at(0).Find("unit")->String();
  };
  EXPECT_EQ(unitOf(Ask("GET", "/api/sitting", "", pass)), "度") << "the round open keeps its settings";
  EXPECT_EQ(unitOf(Ask("POST", "/api/next", R"({"step":0})", pass)), "℃");
  ASSERT_EQ(Ask("POST", "/api/mark", R"({"step":1,"responses":[{"text":"1"},{},{},{},{},{}]})", pass).Status, 200);
  EXPECT_TRUE(WaitWhilePainting([&] { return results.TablePupils->RowCount() == 1 && !results.Loading(); },
                                std::chrono::seconds(10)))
      << "the results view reads the folder again as the class practises";
  EXPECT_EQ(results.TablePupils->Cell(0, 1), "1番");
  // Ended as the teacher ends it, so that nothing of the class stays to be taken up.
  Class().EndClass();
}

// What the class list left out is told on the class's window as it opens.
TEST_F(SheetClass, TheClassWindowTellsWhatTheClassListLeftOut) {
  std::ofstream(Folder.filePath("なまえ.txt").toStdString()) << "あべ\nあ\u200bべ\n\u200b\n";
  Form->OnClass(Form.get());
  ASSERT_TRUE(Form->FindOwned<TFormClass>());
  auto* notice = Class().Widget()->findChild<QLabel*>("Notice");
  ASSERT_TRUE(notice);
  const std::string told = notice->text().toStdString();
  EXPECT_NE(told.find("同じ 名前が あります: 「あべ」"), std::string::npos) << told;
  EXPECT_NE(told.find("3行目は 見えない 文字だけ"), std::string::npos) << told;
}

}  // namespace
