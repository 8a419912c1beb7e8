#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "ClassService.h"
#include "Form.h"
#include "Json.h"
#include "RawClient.h"
#include "Secrets.h"
#include "UiThread.h"

namespace {

using namespace std::chrono_literals;

// The class served on the loopback, asked over real sockets as a device asks it; the UI
// thread answers while the test waits for each response.
class ClassServiceTest : public ::testing::Test {
 protected:
  ClassServiceTest() : Anchor(nullptr) {
    TClassService::TOptions options;
    options.Addresses = {"127.0.0.1"};
    options.Port = 0;
    auto classroom = std::make_unique<TClassroom>(
        "k7m2p9x3", std::vector<std::string>{"あべ ゆうと"},
        TClassEnvironment{[] { return 3u; }, [] { return std::string("2026-12-17T10:00:00+09:00"); }, NewPass});
    TSheetSettings settings;
    settings.Looks.ValueMin = -20, settings.Looks.ValueMax = 50, settings.Rule = {-20, 50, 1};
    classroom->SetSettings(settings);
    Service = std::make_unique<TClassService>(Anchor, std::move(classroom),
                                              TRoundKeeper(Folder.path().toStdString(), Data.path().toStdString()), options);
    EXPECT_EQ(Service->Start(), "");
    const std::string address = Service->JoinAddresses().at(0);
    Port = static_cast<unsigned short>(std::stoi(address.substr(address.rfind(':') + 1)));
    HostLine = "Host: 127.0.0.1:" + std::to_string(Port) + "\r\n";
  }

  // Sends the bytes from a thread of its own while the UI thread answers.
  std::string Exchange(TRawClient& client, const std::string& bytes) {
    std::string response;
    std::atomic<bool> done = false;
    std::thread asking([&] {
      client.Send(bytes);
      response = client.Response();
      done = true;
    });
    WaitWhilePainting([&] { return done.load(); }, 10s);
    asking.join();
    return response;
  }
  std::string Exchange(const std::string& bytes) {
    TRawClient client(Port);
    return Exchange(client, bytes);
  }
  std::string Post(const std::string& path, const std::string& body, const std::string& pass = {}) const {
    return "POST " + path + " HTTP/1.1\r\n" + HostLine + "Content-Type: application/json\r\nX-Pupil: " + pass +
           "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
  }

  QTemporaryDir Folder, Data;
  TForm Anchor;
  std::unique_ptr<TClassService> Service;
  unsigned short Port = 0;
  std::string HostLine;
};

struct TRefusal {
  const char* Name;
  std::string Request;
  int Status;
};

TEST_F(ClassServiceTest, WhatADeviceMayNotAskIsRefusedAndTheClassGoesOn) {
  const std::string joined = BodyOf(Exchange(Post("/k7m2p9x3/api/join", R"({"seat":1})")));
  const auto answer = TJson::Parse(joined);
  ASSERT_TRUE(answer && answer->Find("pass")) << joined;
  const std::string pass = *answer->Find("pass")->String();
  const std::string sitting = "GET /k7m2p9x3/api/sitting HTTP/1.1\r\n" + HostLine + "X-Pupil: " + pass + "\r\n\r\n";
  const std::string before = BodyOf(Exchange(sitting));
  ASSERT_NE(before.find("\"step\":0"), std::string::npos);
  const TRefusal refusals[] = {
      {"no code", "GET / HTTP/1.1\r\n" + HostLine + "\r\n", 404},
      {"a wrong code", "GET /aaaaaaaa/ HTTP/1.1\r\n" + HostLine + "\r\n", 404},
      {"a file outside", "GET /k7m2p9x3/../../../etc/passwd HTTP/1.1\r\n" + HostLine + "\r\n", 404},
      {"no pass", "GET /k7m2p9x3/api/sitting HTTP/1.1\r\n" + HostLine + "\r\n", 401},
      {"a wrong method", "DELETE /k7m2p9x3/api/sitting HTTP/1.1\r\n" + HostLine + "\r\n", 405},
      {"malformed JSON", Post("/k7m2p9x3/api/mark", "{\"step\":", pass), 400},
      {"an answer no control gives", Post("/k7m2p9x3/api/mark", R"({"step":0,"responses":[{"set":5},{},{},{},{},{}]})", pass), 400},
      {"a body too large", Post("/k7m2p9x3/api/mark", std::string(70 * 1024, ' '), pass), 413},
      {"a header too large", "GET /k7m2p9x3/ HTTP/1.1\r\n" + HostLine + "X-Pad: " + std::string(9000, 'p') + "\r\n\r\n", 431},
  };
  for (const TRefusal& refusal : refusals) {
    const std::string response = Exchange(refusal.Request);
    EXPECT_EQ(StatusOf(response), refusal.Status) << refusal.Name << ": " << response.substr(0, 200);
  }
  EXPECT_EQ(BodyOf(Exchange(sitting)), before) << "nothing changed";
  const std::string page = Exchange("GET /k7m2p9x3/ HTTP/1.1\r\n" + HostLine + "\r\n");
  EXPECT_EQ(StatusOf(page), 200);
  EXPECT_EQ(HeaderOf(page, "Content-Type"), "text/html; charset=utf-8");
}

// The page's wait is held until the class ends, and then told so; a wait that comes after
// the end is told at once.
TEST_F(ClassServiceTest, APageWaitingHearsTheEndOfTheClass) {
  TRawClient waiting(Port);
  waiting.Send("GET /k7m2p9x3/api/wait HTTP/1.1\r\n" + HostLine + "\r\n");
  EXPECT_EQ(waiting.Response(200), "") << "held while the class goes on";
  Service->StopServing();
  EXPECT_EQ(BodyOf(waiting.Response()), R"({"open":false})");
}

}  // namespace
