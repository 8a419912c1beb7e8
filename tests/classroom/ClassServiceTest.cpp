#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "ClassService.h"
#include "Decoded.h"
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
  ClassServiceTest() : ClassServiceTest({"あべ ゆうと"}) {}
  // Without names: the class's 40 numbered seats.
  explicit ClassServiceTest(const std::vector<std::string>& names) : Anchor(nullptr) {
    TClassService::TOptions options;
    options.Addresses = {"127.0.0.1"};
    options.Port = 0;
    auto classroom = std::make_unique<TClassroom>(
        "k7m2p9x3", names,
        TClassEnvironment{[] { return 3u; }, [] { return std::string("2026-12-17T10:00:00+09:00"); }, NewPass, {}});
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

// The transport asks, on its own thread, whether a pass holds a seat: from the join on,
// until the teacher frees the seat.
TEST_F(ClassServiceTest, APassHoldsItsSeatForTheTransportUntilTheSeatIsFreed) {
  const auto joined = TJson::Parse(BodyOf(Exchange(Post("/k7m2p9x3/api/join", R"({"seat":1})"))));
  ASSERT_TRUE(joined && joined->Find("pass"));
  const std::string pass = *joined->Find("pass")->String();
  const auto heldElsewhere = [&](const std::string& asked) {
    bool held = false;
    std::thread transport([&] { held = Service->HoldsPass(asked); });
    transport.join();
    return held;
  };
  EXPECT_TRUE(heldElsewhere(pass));
  EXPECT_FALSE(heldElsewhere(""));
  EXPECT_FALSE(heldElsewhere(pass + "x"));
  ASSERT_TRUE(Service->Class().FreeSeat(1));
  EXPECT_FALSE(heldElsewhere(pass));
}

// Stopped without ending the class (the window closed by mistake), the pages are not told
// it is over: they wait, as on a dropped network, for the class to be served again.
TEST_F(ClassServiceTest, StoppedWithoutEndingTheClassThePagesAreNotToldItIsOver) {
  TRawClient waiting(Port);
  waiting.Send("GET /k7m2p9x3/api/wait HTTP/1.1\r\n" + HostLine + "\r\n");
  EXPECT_EQ(waiting.Response(200), "");
  Service->StopServing(false);
  EXPECT_EQ(BodyOf(waiting.Response()), "");
}

// A browser's answers are compressed as it takes them, and a reload asks after the page's
// files by their tags instead of fetching them again.
TEST_F(ClassServiceTest, AnswersGoCompressedAndThePagesFilesRevalidate) {
  const std::string pass = *TJson::Parse(BodyOf(Exchange(Post("/k7m2p9x3/api/join", R"({"seat":1})"))))->Find("pass")->String();
  const std::string sitting = Exchange("GET /k7m2p9x3/api/sitting HTTP/1.1\r\n" + HostLine + "X-Pupil: " + pass +
                                       "\r\nAccept-Encoding: gzip, deflate\r\n\r\n");
  EXPECT_EQ(HeaderOf(sitting, "Content-Encoding"), "gzip");
  EXPECT_EQ(HeaderOf(sitting, "Cache-Control"), "no-store");
  const std::optional<std::string> body = Decoded(BodyOf(sitting), "gzip");
  ASSERT_TRUE(body);
  EXPECT_TRUE(TJson::Parse(*body)) << "the sitting, whole";

  const std::string script = Exchange("GET /k7m2p9x3/page.js HTTP/1.1\r\n" + HostLine + "\r\n");
  const std::string tag = HeaderOf(script, "ETag");
  ASSERT_FALSE(tag.empty());
  EXPECT_EQ(HeaderOf(script, "Cache-Control"), "private, no-cache");
  const std::string again = Exchange("GET /k7m2p9x3/page.js HTTP/1.1\r\n" + HostLine + "If-None-Match: " + tag + "\r\n\r\n");
  EXPECT_EQ(StatusOf(again), 304);
  EXPECT_EQ(BodyOf(again), "");
}

class ClassBehindOneAddressTest : public ClassServiceTest {
 protected:
  ClassBehindOneAddressTest() : ClassServiceTest(std::vector<std::string>{}) {}
};

// Forty pupils behind one address (a NAT, a proxy) send far more together than one address
// may: each is bounded by its own pass, and none is refused.
TEST_F(ClassBehindOneAddressTest, EachPupilIsBoundedByTheirPassNotTheSharedAddress) {
  std::vector<std::string> passes;
  for (int seat = 1; seat <= TClassroom::kSeats; ++seat) {
    const auto joined = TJson::Parse(BodyOf(Exchange(Post("/k7m2p9x3/api/join", "{\"seat\":" + std::to_string(seat) + "}"))));
    ASSERT_TRUE(joined && joined->Find("pass")) << seat;
    passes.push_back(*joined->Find("pass")->String());
  }
  // Answered on the server's own thread, so that the forty pages send as fast as they can.
  std::vector<int> refused(passes.size(), 0);
  std::vector<std::thread> pages;
  for (std::size_t i = 0; i < passes.size(); ++i)
    pages.emplace_back([&, i] {
      TRawClient page(Port);
      for (int request = 0; request < 20; ++request) {
        page.Send("GET /k7m2p9x3/api/nothing HTTP/1.1\r\n" + HostLine + "X-Pupil: " + passes[i] + "\r\n\r\n");
        if (StatusOf(page.Response()) != 404) ++refused[i];
      }
    });
  for (std::thread& page : pages) page.join();
  for (std::size_t i = 0; i < passes.size(); ++i) EXPECT_EQ(refused[i], 0) << "seat " << i + 1;
}

}  // namespace
