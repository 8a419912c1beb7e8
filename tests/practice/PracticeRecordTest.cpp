#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest/QTest>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Gate.h"
#include "NewPractice.h"
#include "ThisComputer.h"
#include "ResultStore.h"
#include "ScopedValue.h"
#include "Told.h"
#include "UiThread.h"
#include "WorksheetFixture.h"

namespace {

using namespace std::chrono_literals;

// What the practice window leaves for the teacher.
class PracticeRecord : public WorksheetFixture {
 protected:
  PracticeRecord() : Practice(NewPractice(*Form)) {}
  TResultStore Store() const { return TResultStore(Folder.path().toStdString()); }
  // Keeps the rounds in `folder`, the pupil's own data folder being one of the test's.
  TRoundKeeper Keeper(const std::filesystem::path& folder) const {
    return TRoundKeeper(folder, Data.path().toStdString());
  }
  void AnswerOneRight() {
    Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
    ClickButton(Practice.ButtonMark);
  }
  // Lets the window's writer keep the rounds marked, and the window hear of each.
  bool AllKept() const { return WaitWhilePainting([this] { return Practice.AllRoundsKept(); }, 10s); }
  // Holds the window's writer before each round until the test opens the gate.
  std::shared_ptr<TGate> Stall() const {
    auto gate = std::make_shared<TGate>();
    Practice.RecordQueue()->SetBeforeKeeping([gate] { gate->Pass(); });
    return gate;
  }
  // Types into blank i key by key, as a pupil does.
  void Type(int index, const std::string& text) const {
    auto* blank = static_cast<QLineEdit*>(Practice.Answer(index)->Widget());
    blank->setFocus();
    blank->selectAll();
    for (const QChar character : QString::fromStdString(text))
      QTest::sendKeyEvent(QTest::Click, blank, Qt::Key_unknown, QString(character), Qt::NoModifier);
  }
  QTemporaryDir Folder, Data;
  TFormPractice& Practice;
};

// One record a counted marking, with this press's verdicts only; a press that counts
// nothing keeps nothing.
TEST_F(PracticeRecord, EachCountedMarkingIsKeptWithTheNameTheSettingsAndThePressesVerdicts) {
  Practice.KeepRoundsIn(Keeper(Store().Folder()));
  Practice.SetPupil("たろう");
  ClickButton(Practice.ButtonMark);
  ASSERT_TRUE(AllKept());
  EXPECT_TRUE(Store().Load().Records.empty()) << "all blanks empty: nothing counted";
  Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
  Practice.Answer(2)->SetText(std::to_string(Practice.Asked(2) + 1));
  Practice.Answer(3)->SetText("x");
  ClickButton(Practice.ButtonMark);
  Practice.Answer(3)->SetText(std::to_string(Practice.Asked(3)));
  ClickButton(Practice.ButtonMark);
  ASSERT_TRUE(AllKept());
  const auto loaded = Store().Load();
  ASSERT_EQ(loaded.Records.size(), 2u);
  const TRoundRecord& first = loaded.Records[0];
  EXPECT_EQ(first.Pupil, "たろう");
  EXPECT_EQ(first.Exercise, exRead);
  EXPECT_EQ(first.Settings, Summary());
  EXPECT_EQ(first.Scale, (TRecordedScale{-20, 50, 1, 10}));
  ASSERT_EQ(first.Answers.size(), 6u);
  EXPECT_EQ(first.Answers[0], (TAnswerRecord{Practice.Asked(1), std::to_string(Practice.Asked(1)), mkRight}));
  EXPECT_EQ(first.Answers[1].Mark, mkWrong);
  EXPECT_EQ(first.Answers[2], (TAnswerRecord{Practice.Asked(3), "x", mkNotANumber}));
  EXPECT_EQ(first.Answers[3].Mark, mkUnanswered);
  const TRoundRecord& second = loaded.Records[1];
  EXPECT_EQ(second.Answers[0].Mark, mkNone) << "closed by the first press";
  EXPECT_EQ(second.Answers[2].Mark, mkRight);
}

TEST_F(PracticeRecord, ASetRoundKeepsTheHeightsSet) {
  Practice.KeepRoundsIn(Keeper(Store().Folder()));
  Practice.RadioGroupExercise->SetItemIndex(1);
  Practice.Gauge(1)->SetAccessibleValue(Practice.Asked(1));
  ClickButton(Practice.ButtonMark);
  ASSERT_TRUE(AllKept());
  const auto loaded = Store().Load();
  ASSERT_EQ(loaded.Records.size(), 1u);
  EXPECT_EQ(loaded.Records[0].Exercise, exSet);
  EXPECT_EQ(loaded.Records[0].Answers[0], (TAnswerRecord{Practice.Asked(1), "", mkRight, Practice.Asked(1)}));
  EXPECT_EQ(loaded.Records[0].Answers[1], (TAnswerRecord{Practice.Asked(2), "", mkUnanswered}));
}

// A folder that cannot be written is said once, in the pupil's words, and stays said until
// the pupil closes it; practice goes on.
TEST_F(PracticeRecord, AFolderThatCannotBeWrittenIsToldOnceAndPracticeGoesOn) {
  const ScopedValue<int> shortNotice(TForm::NoticeMilliseconds, 100);
  const std::string file = Folder.filePath("file").toStdString();
  std::ofstream(file) << "x";
  Practice.KeepRoundsIn(Keeper(file + "/class"));
  Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
  std::string markBeneath;
  {
    const ToldWatcher told([&](QMessageBox&, QPushButton& button) {
      markBeneath = Practice.Mark(1)->Caption();
      button.click();
    });
    ClickButton(Practice.ButtonMark);
    ASSERT_TRUE(AllKept());
    EXPECT_EQ(told.Text, "せいせきを のこせません。せんせいに しらせてね。");
    EXPECT_TRUE(told.ShownAfterNotice) << "stays until it is closed";
    EXPECT_EQ(told.Button, "とじる");
    EXPECT_TRUE(told.Closed);
  }
  EXPECT_EQ(markBeneath, "○") << "told over the marks";
  EXPECT_EQ(Practice.Tally().Rounds, 1);
  ClickButton(Practice.ButtonNext);
  Practice.Answer(1)->SetText(std::to_string(Practice.Asked(1)));
  const ToldWatcher again;
  ClickButton(Practice.ButtonMark);
  ASSERT_TRUE(AllKept());
  EXPECT_EQ(again.Text, "") << "said once";
  EXPECT_EQ(Practice.Tally().Rounds, 2);
}

// Sends what is written to std::cerr to a string, for one test.
class TCapturedErrors {
 public:
  TCapturedErrors() : FOld(std::cerr.rdbuf(FText.rdbuf())) {}
  ~TCapturedErrors() { std::cerr.rdbuf(FOld); }
  std::string Text() const { return FText.str(); }

 private:
  std::ostringstream FText;
  std::streambuf* FOld;
};

// A mistyped or unmounted class folder: the pupil hears once, the reason goes to stderr
// in one line, nothing is made in its place, and the rounds reach it once it is there.
TEST_F(PracticeRecord, AMissingClassFolderIsToldOnceAndItsRoundsReachItWhenItIsThere) {
  const std::filesystem::path folder = Store().Folder() / "4-2";
  Practice.KeepRoundsIn(Keeper(folder));
  const ScopedValue<int> shortNotice(TForm::NoticeMilliseconds, 100);
  const TCapturedErrors errors;
  {
    const ToldWatcher told;
    AnswerOneRight();
    ASSERT_TRUE(AllKept());
    EXPECT_EQ(told.Text, "せいせきを のこせません。せんせいに しらせてね。");
  }
  const std::string said = errors.Text();
  EXPECT_TRUE(said.starts_with("vennicort02: cannot write into " + folder.string() +
                               ": No such file or directory; the round waits in " +
                               Data.path().toStdString()))
      << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  ClickButton(Practice.ButtonNext);
  {
    const ToldWatcher again;
    AnswerOneRight();
    ASSERT_TRUE(AllKept());
    EXPECT_EQ(again.Text, "") << "told once";
  }
  EXPECT_EQ(errors.Text(), said) << "said once";
  EXPECT_FALSE(std::filesystem::exists(folder));

  std::filesystem::create_directory(folder);
  ClickButton(Practice.ButtonNext);
  AnswerOneRight();
  ASSERT_TRUE(AllKept());
  EXPECT_EQ(TResultStore(folder).Load().Records.size(), 3u);
  EXPECT_EQ(Practice.Tally().Rounds, 3);
}

// A stalled share holds the writer, not the window: marks are painted at once, the keys go
// on to another round, and once the share answers (here: before the window closes) every
// round is there, in order, once.
TEST_F(PracticeRecord, MarksAndKeysGoOnWhileTheShareIsStalledAndEveryRoundIsKeptOnce) {
  Practice.KeepRoundsIn(Keeper(Store().Folder()));
  const std::shared_ptr<TGate> gate = Stall();
  const TOpenAtEnd openAtEnd(*gate);
  QApplication::setActiveWindow(Practice.Widget());
  const auto start = std::chrono::steady_clock::now();
  for (int i = 1; i <= kGaugeCount; ++i) {
    Type(i, std::to_string(Practice.Asked(i)));
    QTest::keyClick(Practice.Answer(i)->Widget(), Qt::Key_Return);
  }
  EXPECT_EQ(Practice.Mark(1)->Caption(), "○");
  EXPECT_EQ(Practice.LabelScore->Caption(), "ぜんぶ せいかい！");
  ASSERT_TRUE(gate->WaitReached(1));
  QTest::keyClick(Practice.ButtonNext->Widget(), Qt::Key_Return);
  Type(1, std::to_string(Practice.Asked(1) + 1));
  Practice.ButtonMark->SetFocus();
  QTest::keyClick(Practice.ButtonMark->Widget(), Qt::Key_Return);
  EXPECT_EQ(Practice.Mark(1)->Caption(), "×");
  EXPECT_EQ(Practice.Tally().Rounds, 2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s) << "the keys never waited for the share";
  EXPECT_FALSE(Practice.AllRoundsKept());
  EXPECT_TRUE(Store().Load().Records.empty()) << "the share still holds the first round";

  gate->Open();
  const ToldWatcher told;
  Practice.Close();
  EXPECT_EQ(told.Text, "") << "kept in time: nothing to tell";
  const auto loaded = Store().Load();
  ASSERT_EQ(loaded.Records.size(), 2u) << "kept before the window went";
  EXPECT_EQ(loaded.Records[0].Answers[0].Mark, mkRight);
  EXPECT_EQ(loaded.Records[1].Answers[0].Mark, mkWrong);
}

// A share that stays stalled past the bound as the window closes: the pupil is told, the
// reason goes to stderr, and the rounds not yet written wait in the pupil's own folder;
// once the share answers, every round reaches the class folder once.
TEST_F(PracticeRecord, ClosingPastTheBoundSaysSoAndKeepsTheRoundsWaiting) {
  const std::filesystem::path folder = Store().Folder() / "4-2";
  std::filesystem::create_directory(folder);
  const TRoundKeeper keeper = Keeper(folder);
  Practice.KeepRoundsIn(keeper);
  const std::shared_ptr<TGate> gate = Stall();
  const TOpenAtEnd openAtEnd(*gate);
  const ScopedValue<std::chrono::milliseconds> bound(TFormPractice::KeepingBound, 300ms);
  const ScopedValue<int> shortNotice(TForm::NoticeMilliseconds, 100);
  AnswerOneRight();
  ClickButton(Practice.ButtonNext);
  AnswerOneRight();
  ASSERT_TRUE(gate->WaitReached(1));
  const TCapturedErrors errors;
  {
    const ToldWatcher told;
    Practice.Close();
    EXPECT_EQ(told.Text, "せいせきを のこせません。せんせいに しらせてね。");
  }
  EXPECT_FALSE(Practice.Visible());
  const std::string said = errors.Text();
  EXPECT_NE(said.find(folder.string() + " took no round for 300 ms"), std::string::npos) << said;
  EXPECT_NE(said.find("(1) wait in " + keeper.WaitingFolder()->string()), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_EQ(TResultStore(*keeper.WaitingFolder()).Load().Records.size(), 1u) << "the round not begun";
  EXPECT_TRUE(TResultStore(folder).Load().Records.empty());

  gate->Open();
  ASSERT_TRUE(AllKept());
  EXPECT_EQ(TResultStore(folder).Load().Records.size(), 2u);
  EXPECT_TRUE(TResultStore(*keeper.WaitingFolder()).Load().Records.empty());
}

TEST(RecordStamp, LocalTimeWithItsOffsetInTheExtendedForm) {
  const std::string stamp = LocalTimeStamp(0);
  ASSERT_EQ(stamp.size(), 25u) << stamp;
  EXPECT_EQ(stamp[10], 'T');
  EXPECT_EQ(stamp[22], ':') << stamp;
  EXPECT_FALSE(MachineName().empty());
}

}  // namespace
