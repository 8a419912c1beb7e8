#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "Answers.h"
#include "ClassProtocol.h"
#include "Json.h"
#include "RawClient.h"
#include "Render.h"
#include "Secrets.h"
#include "UiThread.h"
#include "UnitClass.h"

namespace {

using namespace std::chrono_literals;

// The teacher's window over a class served on the loopback twice, as on a machine with two
// networks, its rounds kept in a folder of the test's.
class ClassWindowTest : public ::testing::Test {
 protected:
  ClassWindowTest() : Anchor(std::make_unique<TForm>(nullptr)) {
    TClassService::TOptions options;
    options.Addresses = {"127.0.0.1", "127.0.0.1"};
    options.Port = 0;
    auto classroom = std::make_unique<TClassroom>(
        "k7m2p9x3", std::vector<std::string>{"あべ ゆうと", "いとう はな"},
        TClassEnvironment{[] { return 7u; }, [] { return std::string("2026-12-17T10:00:00+09:00"); },
                          NewPass});
    TSheetSettings settings;
    settings.Looks.ValueMin = -20, settings.Looks.ValueMax = 50, settings.Rule = {-20, 50, 1};
    classroom->SetSettings(settings);
    const TRoundKeeper keeper(Folder.path().toStdString(), Data.path().toStdString());
    auto service = std::make_unique<TClassService>(*Anchor, std::move(classroom), keeper, options);
    EXPECT_EQ(service->Start(), "");
    Window = std::make_unique<TFormClass>(nullptr, std::move(service));
    Window->Show();
  }

  static THttpRequest Request(const std::string& method, const std::string& path,
                              const std::string& body = {}, const std::string& pass = {}) {
    THttpRequest request;
    request.Method = method;
    request.Target = "/k7m2p9x3" + path;
    request.ContentType = "application/json";
    request.Body = body;
    request.Pupil = pass;
    request.Peer = "127.0.0.1";
    return request;
  }
  TClassroom& Class() { return Window->Service().Class(); }
  std::string Join(int seat) {
    const THttpResponse joined = TClassProtocol(Class()).Answer(Request("POST", "/api/join", "{\"seat\":" + std::to_string(seat) + "}"));
    return *TJson::Parse(joined.Body)->Find("pass")->String();
  }
  // Answers the question that the next step asks, going on or staying.
  static void AnswerTheQuestion(bool goOn) {
    QTimer::singleShot(0, [goOn] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_TRUE(box) << "a question is asked";
      for (QAbstractButton* button : box->buttons())
        if ((box->buttonRole(button) == QMessageBox::AcceptRole) == goOn) button->click();
    });
  }
  // The port of the address chosen in the window.
  unsigned short ChosenPort() const {
    const std::string address = Window->LabelAddress->Caption();
    const std::size_t colon = address.rfind(':');
    return static_cast<unsigned short>(std::stoi(address.substr(colon + 1)));
  }

  QTemporaryDir Folder, Data;
  std::unique_ptr<TForm> Anchor;
  std::unique_ptr<TFormClass> Window;
};

// What a tablet's camera reads off the code as the window paints it.
std::string Scanned(TQrPicture& code) {
  QTemporaryDir folder;
  const QString picture = folder.filePath("code.png");
  RenderControl(code).save(picture);
  QProcess scan;
  scan.start("zbarimg", {"--quiet", "--raw", picture});
  if (!scan.waitForFinished(20000)) return "zbarimg did not end";
  return scan.readAllStandardOutput().trimmed().toStdString();
}

TEST_F(ClassWindowTest, TheCodeAndTheTextGiveTheAddressChosen) {
  const std::vector<std::string> addresses = Window->Service().JoinAddresses();
  ASSERT_EQ(addresses.size(), 2u);
  EXPECT_EQ(addresses[0].rfind("http://127.0.0.1:", 0), 0u);
  EXPECT_NE(addresses[0], addresses[1]);
  EXPECT_TRUE(Window->RadioGroupAddress->Visible());
  EXPECT_EQ(Window->LabelAddress->Caption(), addresses[0]);
  EXPECT_EQ(Scanned(*Window->QrJoin), addresses[0]);
  Window->RadioGroupAddress->SetItemIndex(1);
  EXPECT_EQ(Window->LabelAddress->Caption(), addresses[1]);
  EXPECT_EQ(Scanned(*Window->QrJoin), addresses[1]);
  // Large enough to scan from a seat: a module of several pixels even on a netbook.
  EXPECT_GE(Window->QrJoin->ModuleSize(), 6);
}

TEST_F(ClassWindowTest, ThePupilsWhoJoinedStandInTheListWithTheirRoundsAsTheyCome) {
  EXPECT_EQ(Window->TablePupils->RowCount(), 0);
  EXPECT_EQ(Window->LabelPupils->Caption(), "つないだ 子：0人");
  const std::string pass = Join(2);
  ASSERT_EQ(Window->TablePupils->RowCount(), 1);
  EXPECT_EQ(Window->TablePupils->Cell(0, 1), "いとう はな");
  EXPECT_EQ(Window->TablePupils->Cell(0, 2), "0");
  const std::string six = R"({"step":0,"responses":[{"text":"99"},{},{},{},{},{}]})";
  ASSERT_EQ(TClassProtocol(Class()).Answer(Request("POST", "/api/mark", six, pass)).Status, 200);
  EXPECT_EQ(Window->TablePupils->Cell(0, 2), "1");
  EXPECT_EQ(Window->TablePupils->Cell(0, 3), "0 / 1");
  EXPECT_EQ(Window->LabelPupils->Caption(), "つないだ 子：1人");
  Window->ButtonHidePupilsClick(nullptr);
  EXPECT_FALSE(Window->TablePupils->Visible());
  EXPECT_EQ(Window->ButtonHidePupils->Caption(), "一覧を 見せる(&H)");
}

// The teacher sees which device holds each seat and frees the seat of a pupil whose
// tablet has gone, by keys alone: the old device then holds nothing, and the pupil joins
// from another.
TEST_F(ClassWindowTest, TheTeacherFreesTheSeatOfTheChosenPupil) {
  const std::string old = Join(1);
  Join(2);
  ASSERT_EQ(Window->TablePupils->RowCount(), 2);
  EXPECT_EQ(Window->TablePupils->Cell(0, 5), "127.0.0.1");
  EXPECT_FALSE(Window->ButtonFreeSeat->Enabled()) << "no pupil chosen";
  Window->TablePupils->ChooseKey("1");
  ASSERT_TRUE(Window->ButtonFreeSeat->Enabled());
  Window->ButtonFreeSeat->Widget()->setFocus();
  QTest::keyClick(Window->ButtonFreeSeat->Widget(), Qt::Key_Space);
  EXPECT_EQ(TClassProtocol(Class()).Answer(Request("GET", "/api/sitting", {}, old)).Status, 401);
  EXPECT_EQ(Window->TablePupils->Cell(0, 5), "（あいています）");
  EXPECT_EQ(Window->LabelPupils->Caption(), "つないだ 子：1人");
  EXPECT_FALSE(Window->ButtonFreeSeat->Enabled()) << "the seat is free already";
  THttpRequest moved = Request("POST", "/api/join", R"({"seat":1})");
  moved.Peer = "127.0.0.2";
  EXPECT_EQ(TClassProtocol(Class()).Answer(moved).Status, 200);
  EXPECT_EQ(Window->TablePupils->Cell(0, 5), "127.0.0.2");
}

TEST_F(ClassWindowTest, TheExerciseChosenIsTheClassesNextOne) {
  Window->RadioGroupExercise->SetItemIndex(2);
  EXPECT_EQ(Class().Exercise(), exDay);
}

// 「おわる」 asks first while a pupil is joined, staying the answer that Enter gives: a
// stray click or key would end every pupil's round. With nobody joined it ends at once.
TEST_F(ClassWindowTest, EndingAsksFirstWhilePupilsAreJoined) {
  std::string asked;
  QTimer::singleShot(0, [&asked] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box) << "a question is asked";
    asked = box->text().toStdString();
    QTest::keyClick(box, Qt::Key_Return);
  });
  const std::string pass = Join(1);
  Window->ButtonEndClick(nullptr);
  EXPECT_EQ(asked, "クラスを おわりますか。\nつないでいる 子の れんしゅうも おわります。");
  EXPECT_TRUE(Window->Widget()->isVisible()) << "the class goes on";
  EXPECT_EQ(TClassProtocol(Class()).Answer(Request("GET", "/api/sitting", {}, pass)).Status, 200);
}

TEST_F(ClassWindowTest, EndingWithNobodyJoinedAsksNothing) {
  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      asked = true;
      box->reject();
    }
  });
  Window->ButtonEndClick(nullptr);
  EXPECT_FALSE(asked);
  EXPECT_FALSE(Window->Widget()->isVisible()) << "ended";
}

// A page waiting on the network hears that the class is over, the server then answers no
// more, and the round marked before is in the class folder.
TEST_F(ClassWindowTest, EndingTheClassTellsThePagesAndKeepsTheRounds) {
  const std::string pass = Join(1);
  ASSERT_EQ(TClassProtocol(Class()).Answer(Request("POST", "/api/mark", R"({"step":0,"responses":[{"text":"1"},{},{},{},{},{}]})", pass)).Status,
            200);
  const unsigned short port = ChosenPort();
  TRawClient waiting(port);
  ASSERT_TRUE(waiting.Send("GET /k7m2p9x3/api/wait HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                           "\r\n\r\n"));
  // The wait reached the server before the end.
  ASSERT_TRUE(WaitWhilePainting([this] { return Window->Service().PagesWaiting() == 1; }, 10s));
  AnswerTheQuestion(true);
  Window->ButtonEndClick(nullptr);
  const std::string told = waiting.Response();
  EXPECT_EQ(BodyOf(told), R"({"open":false})") << told;
  EXPECT_FALSE(TRawClient(port).Connected());
  int records = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Folder.path().toStdString()))
    records += entry.path().filename().string().rfind("round-", 0) == 0;
  EXPECT_EQ(records, 1);
}

// 「名簿を よみこむ」 mid-class: the list goes into the class folder and the class takes it at
// once. The pupil seated keeps their sitting; one no longer listed keeps theirs, marked,
// and is offered to no one; a new name is offered.
TEST_F(ClassWindowTest, TheClassTakesANewListFromTheSchoolsRosterAtOnce) {
  const std::string abe = Join(1);
  const std::string ito = Join(2);
  const std::string six = R"({"step":0,"responses":[{"text":"99"},{},{},{},{},{}]})";
  ASSERT_EQ(TClassProtocol(Class()).Answer(Request("POST", "/api/mark", six, ito)).Status, 200);
  QTemporaryDir elsewhere;
  const std::string roster = elsewhere.filePath("4-2.csv").toStdString();
  std::ofstream(roster, std::ios::binary) << "出席番号,氏名,ふりがな\r\n1,いとう はな,いとう はな\r\n2,うえだ れん,うえだ れん\r\n";

  Answers answers({AnswerFileDialog(QString::fromStdString(roster))});
  static_cast<QPushButton*>(Window->ButtonRoster->Widget())->click();
  ASSERT_TRUE(answers.AllGiven());

  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Folder.path().toStdString()) / "名簿.csv"));
  const TJson list = *TJson::Parse(TClassProtocol(Class()).Answer(Request("GET", "/api/class")).Body);
  std::vector<std::string> offered;
  for (const TJson& pupil : *list.Find("pupils")->Array())
    offered.push_back(std::to_string(*pupil.Find("seat")->Integer()) + " " + *pupil.Find("name")->String());
  EXPECT_EQ(offered, (std::vector<std::string>{"2 いとう はな", "3 うえだ れん"}));
  ASSERT_EQ(Window->TablePupils->RowCount(), 2);
  EXPECT_EQ(Window->TablePupils->Cell(0, 1), "あべ ゆうと（転出）");
  EXPECT_EQ(Window->TablePupils->Cell(1, 1), "いとう はな");
  EXPECT_EQ(Window->TablePupils->Cell(1, 2), "1") << "the sitting and its tally stay";
  EXPECT_EQ(TClassProtocol(Class()).Answer(Request("GET", "/api/sitting", {}, abe)).Status, 200);
}

// A file that is no roster is said, and the class and its folder stay as they were.
TEST_F(ClassWindowTest, AFileThatIsNoRosterLeavesTheClassAsItWas) {
  QTemporaryDir elsewhere;
  const std::string notRoster = elsewhere.filePath("picture.csv").toStdString();
  std::ofstream(notRoster, std::ios::binary) << std::string("\x89PNG\r\n\x1A\n\0\0", 10);
  Answers answers({AnswerFileDialog(QString::fromStdString(notRoster))});
  static_cast<QPushButton*>(Window->ButtonRoster->Widget())->click();
  ASSERT_TRUE(answers.AllGiven());
  const auto* notice = Window->Widget()->findChild<QLabel*>("Notice");
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->text().toStdString(),
            "この ファイルは 名簿として 読めません。学校の システムから 書き出しなおしてください。");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Folder.path().toStdString()) / "名簿.csv"));
  const TJson list = *TJson::Parse(TClassProtocol(Class()).Answer(Request("GET", "/api/class")).Body);
  EXPECT_EQ(list.Find("pupils")->Array()->size(), 2u);
}

}  // namespace
