#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <filesystem>

#include "Json.h"
#include "RawClient.h"

namespace {

// The program serving a class without a display, on a class folder and a data folder of
// the test's, killed without warning as a crash or a power cut would end it.
class ClassRestartTest : public ::testing::Test {
 protected:
  ~ClassRestartTest() override {
    if (Server.state() != QProcess::NotRunning) {
      Server.kill();
      Server.waitForFinished(10000);
    }
  }

  // The join address that the program printed; empty when it did not serve.
  std::string Start() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    environment.insert("XDG_DATA_HOME", Data.path());
    Server.setProcessEnvironment(environment);
    Server.start(VENNICORT_EXE, {"--serve", "--listen", "127.0.0.1:0", "--class-folder", Folder.path()});
    std::string address;
    while (Server.waitForReadyRead(20000) || Server.canReadLine()) {
      while (Server.canReadLine()) {
        const std::string line = QString::fromUtf8(Server.readLine()).trimmed().toStdString();
        if (line.rfind("http://", 0) == 0) address = line;
        if (line.rfind("serving the class", 0) == 0) return address;
      }
    }
    return {};
  }
  void Kill() {
    Server.kill();
    Server.waitForFinished(10000);
  }
  // Ends the class as the teacher does: every round on its way is kept first.
  int Stop() {
    Server.terminate();
    Server.waitForFinished(20000);
    return Server.exitCode();
  }

  static unsigned short PortOf(const std::string& address) {
    return static_cast<unsigned short>(std::stoi(address.substr(address.rfind(':') + 1)));
  }
  static std::string RequestText(const std::string& address, const std::string& method,
                                 const std::string& api, const std::string& pass, const std::string& body) {
    const std::string port = std::to_string(PortOf(address));
    const std::string path = address.substr(address.find('/', address.rfind(':'))) + "api/" + api;
    return method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + port + "\r\nX-Pupil: " + pass +
           (body.empty()
                ? ""
                : "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size())) +
           "\r\n\r\n" + body;
  }
  // Sends the request and leaves at once, as a page cut off does.
  static void Send(const std::string& address, const std::string& method, const std::string& api,
                   const std::string& pass, const std::string& body) {
    TRawClient client(PortOf(address));
    client.Send(RequestText(address, method, api, pass, body));
  }
  static std::string Ask(const std::string& address, const std::string& method, const std::string& api,
                         const std::string& pass, const std::string& body = {}) {
    TRawClient client(PortOf(address));
    client.Send(RequestText(address, method, api, pass, body));
    return client.Response(10000);
  }
  int Rounds() const {
    int rounds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Folder.path().toStdString()))
      rounds += entry.path().filename().string().rfind("round-", 0) == 0;
    return rounds;
  }
  static long long Step(const std::string& response) {
    const auto sitting = TJson::Parse(BodyOf(response));
    return sitting && sitting->Find("step") ? *sitting->Find("step")->Integer() : -1;
  }

  // A mark sent and the program killed: at once after its answer, or without waiting for
  // one (the page then sends it again). The class is taken up each time with the mark
  // taken once, and every round is kept once.
  void MarkKillAndStartAgain(bool awaitAnswer) {
    constexpr int kMarks = 20;
    std::string address = Start();
    ASSERT_FALSE(address.empty());
    const std::string code = address.substr(address.rfind('/', address.size() - 2));
    const auto joined = TJson::Parse(BodyOf(Ask(address, "POST", "join", "", R"({"seat":1})")));
    ASSERT_TRUE(joined && joined->Find("pass"));
    const std::string pass = *joined->Find("pass")->String();
    const std::string wrong =
        R"(,"responses":[{"text":"999"},{"text":"999"},{"text":"999"},{"text":"999"},{"text":"999"},{"text":"999"}]})";
    long long step = 0;
    for (int mark = 0; mark < kMarks; ++mark) {
      const std::string body = "{\"step\":" + std::to_string(step) + wrong;
      std::string marked;
      if (awaitAnswer) {
        marked = Ask(address, "POST", "mark", pass, body);
        ASSERT_EQ(StatusOf(marked), 200) << marked;
      } else {
        Send(address, "POST", "mark", pass, body);
      }
      Kill();
      address = Start();
      ASSERT_FALSE(address.empty());
      EXPECT_EQ(address.substr(address.rfind('/', address.size() - 2)), code) << "the same class";
      const std::string again = Ask(address, "POST", "mark", pass, body);
      ASSERT_EQ(StatusOf(again), 200) << again;
      if (awaitAnswer) {
        EXPECT_EQ(BodyOf(again), BodyOf(marked)) << "the page is shown the round as it was marked";
      }
      const std::string next =
          Ask(address, "POST", "next", pass, "{\"step\":" + std::to_string(step + 1) + "}");
      ASSERT_EQ(Step(next), step + 2) << next;
      step += 2;
    }
    EXPECT_EQ(Stop(), 0);
    EXPECT_EQ(Rounds(), kMarks);
    const std::filesystem::path classes = Data.path().toStdString() + "/vennicort02/classes";
    std::string left;
    for (const auto& entry : std::filesystem::directory_iterator(classes))
      left += entry.path().filename().string() + " ";
    EXPECT_EQ(left, "") << "the class ended is forgotten";
  }

  QTemporaryDir Folder, Data;
  QProcess Server;
};

TEST_F(ClassRestartTest, ARoundShownAsMarkedIsKeptOnceWhenTheProgramIsKilledAfterTheAnswer) {
  MarkKillAndStartAgain(true);
}

TEST_F(ClassRestartTest, AMarkIsTakenOnceWhenTheProgramIsKilledWhileItIsOnItsWay) {
  MarkKillAndStartAgain(false);
}

// What is kept of the class holds its passes: the user's alone.
TEST_F(ClassRestartTest, TheClassKeptIsTheUsersAlone) {
  const std::string address = Start();
  ASSERT_FALSE(address.empty());
  ASSERT_EQ(StatusOf(Ask(address, "POST", "join", "", R"({"seat":2})")), 200);
  const std::filesystem::path classes = Data.path().toStdString() + "/vennicort02/classes";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(classes)) {
    ++files;
    EXPECT_EQ(entry.status().permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  EXPECT_EQ(files, 1);
  EXPECT_EQ(std::filesystem::status(classes).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  Kill();
}

}  // namespace
