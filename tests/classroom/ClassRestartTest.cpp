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

  std::string Ask(const std::string& address, const std::string& method, const std::string& api,
                  const std::string& pass, const std::string& body = {}) {
    const std::size_t portAt = address.rfind(':') + 1;
    const auto port = static_cast<unsigned short>(std::stoi(address.substr(portAt)));
    const std::string path = address.substr(address.find('/', portAt)) + "api/" + api;
    TRawClient client(port);
    client.Send(method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(port) +
                "\r\nX-Pupil: " + pass +
                (body.empty() ? ""
                              : "\r\nContent-Type: application/json\r\nContent-Length: " +
                                    std::to_string(body.size())) +
                "\r\n\r\n" + body);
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

  QTemporaryDir Folder, Data;
  QProcess Server;
};

// Each round whose mark the page was answered is kept once, whenever the program is
// killed after it: the class is taken up with the mark taken, and the mark sent again by
// the page changes nothing.
TEST_F(ClassRestartTest, ARoundShownAsMarkedIsKeptOnceWheneverTheProgramIsKilled) {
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
    const std::string marked =
        Ask(address, "POST", "mark", pass, "{\"step\":" + std::to_string(step) + wrong);
    ASSERT_EQ(StatusOf(marked), 200) << marked;
    Kill();
    address = Start();
    ASSERT_FALSE(address.empty());
    EXPECT_EQ(address.substr(address.rfind('/', address.size() - 2)), code) << "the same class";
    const std::string again = Ask(address, "POST", "mark", pass, "{\"step\":" + std::to_string(step) + wrong);
    ASSERT_EQ(StatusOf(again), 200) << again;
    EXPECT_EQ(BodyOf(again), BodyOf(marked)) << "the page is shown the round as it was marked";
    const std::string next =
        Ask(address, "POST", "next", pass, "{\"step\":" + std::to_string(step + 1) + "}");
    ASSERT_EQ(Step(next), step + 2) << next;
    step += 2;
  }
  EXPECT_EQ(Stop(), 0);
  EXPECT_EQ(Rounds(), kMarks);
  std::error_code none;
  EXPECT_TRUE(std::filesystem::is_empty(Data.path().toStdString() + "/vennicort02/classes", none))
      << "the class ended is forgotten: " << [&] {
           std::string left;
           for (const auto& entry :
                std::filesystem::directory_iterator(Data.path().toStdString() + "/vennicort02/classes"))
             left += entry.path().filename().string() + " ";
           return left;
         }();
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
