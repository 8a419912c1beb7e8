#include "HttpServer.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <thread>

#include "RawClient.h"

namespace {

using namespace std::chrono_literals;

// A server on the loopback whose handler answers at once with what it was asked, or
// holds the answers when told to.
class HttpServerTest : public testing::Test {
 protected:
  void Serve(THttpLimits limits = {}) {
    FServer = std::make_unique<THttpServer>(limits, [this](THttpRequest request, THttpRespond respond) {
      ++FHandled;
      std::lock_guard lock(FMutex);
      FLast = request;
      if (FHold) {
        FHeld.push_back(std::move(respond));
        return;
      }
      respond({200, "text/plain", request.Method + " " + request.Target + " " + request.Body});
    });
    ASSERT_EQ(FServer->Listen("127.0.0.1", 0), "");
    FServer->Start();
    FPort = FServer->Ports().front();
  }

  std::string Exchange(TRawClient& client, const std::string& request) {
    client.Send(request);
    return client.Response();
  }
  std::string Exchange(const std::string& request) {
    TRawClient client(FPort);
    return Exchange(client, request);
  }
  bool StillAnswers() { return StatusOf(Exchange("GET /alive HTTP/1.1\r\nHost: x\r\n\r\n")) == 200; }

  std::unique_ptr<THttpServer> FServer;
  unsigned short FPort = 0;
  std::atomic<int> FHandled = 0;
  std::mutex FMutex;
  THttpRequest FLast;
  bool FHold = false;
  std::vector<THttpRespond> FHeld;
};

TEST_F(HttpServerTest, HandsOverTheRequestAndWritesTheAnswerWithItsSafeguards) {
  Serve();
  TRawClient client(FPort);
  const std::string response = Exchange(
      client,
      "POST /abc/api/mark?x=1 HTTP/1.1\r\nHost: 10.0.0.1\r\nContent-Type: application/json\r\nX-Pupil: p4ss\r\n"
      "User-Agent: Tablet/1.0\r\nContent-Length: 7\r\n\r\n{\"a\":1}");
  EXPECT_EQ(StatusOf(response), 200);
  EXPECT_EQ(BodyOf(response), "POST /abc/api/mark?x=1 {\"a\":1}");
  EXPECT_EQ(HeaderOf(response, "Cache-Control"), "no-store");
  EXPECT_EQ(HeaderOf(response, "X-Content-Type-Options"), "nosniff");
  EXPECT_NE(HeaderOf(response, "Content-Security-Policy").find("default-src 'none'"), std::string::npos);
  {
    std::lock_guard lock(FMutex);
    EXPECT_EQ(FLast.ContentType, "application/json");
    EXPECT_EQ(FLast.Pupil, "p4ss");
    EXPECT_EQ(FLast.UserAgent, "Tablet/1.0");
    EXPECT_EQ(FLast.Peer, "127.0.0.1");
  }
  // The connection is kept for the next request.
  EXPECT_EQ(StatusOf(Exchange(client, "GET /next HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
}

struct TRefusedCase {
  const char* Name;
  std::string Request;
  int Status;  // 0: closed without an answer
};

TEST_F(HttpServerTest, RefusesWhatBreaksTheProtocolOrTheBoundsWithoutTheHandler) {
  THttpLimits limits;
  limits.HeaderBytes = 1024;
  limits.BodyBytes = 256;
  Serve(limits);
  const std::string longTarget(2000, 'a');
  const std::string longHeader(2000, 'b');
  const std::string bigBody(300, 'c');
  const TRefusedCase cases[] = {
      {"PUT", "PUT /x HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n", 405},
      {"DELETE", "DELETE /x HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"HEAD", "HEAD /x HTTP/1.1\r\nHost: x\r\n\r\n", 405},
      {"not HTTP", "HELLO THERE\r\n\r\n", 400},
      {"no version", "GET /x\r\n\r\n", 400},
      {"long line", "GET /" + longTarget + " HTTP/1.1\r\nHost: x\r\n\r\n", 431},
      {"long header", "GET /x HTTP/1.1\r\nHost: x\r\nX-Long: " + longHeader + "\r\n\r\n", 431},
      {"body announced too large", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 300\r\n\r\n" + bigBody, 413},
      {"chunked body too large",
       "POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n12c\r\n" + bigBody + "\r\n0\r\n\r\n", 413},
      {"length not a number", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: ten\r\n\r\n", 400},
      {"two lengths", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"length and chunks",
       "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", 400},
      {"bad chunk", "POST /x HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"body cut short", "POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc", 0},
  };
  for (const TRefusedCase& c : cases) {
    TRawClient client(FPort);
    client.Send(c.Request);
    if (c.Status == 0) {
      // The device stops sending: the connection goes when the body's time is up.
      EXPECT_FALSE(client.ClosedWithin(200)) << c.Name;
    } else {
      const std::string response = client.Response();
      EXPECT_EQ(StatusOf(response), c.Status) << c.Name << ": " << response;
      EXPECT_TRUE(client.ClosedWithin(2000)) << c.Name;
    }
    EXPECT_EQ(FHandled, 0) << c.Name;
  }
  EXPECT_TRUE(StillAnswers());
}

TEST_F(HttpServerTest, SlowHeadersAndSlowBodiesLoseTheirConnection) {
  THttpLimits limits;
  limits.HeaderTime = 300ms;
  limits.BodyTime = 300ms;
  Serve(limits);
  TRawClient slowHead(FPort), slowBody(FPort), silent(FPort);
  slowHead.Send("GET /x HTTP/1.1\r\nHost:");
  slowBody.Send("POST /x HTTP/1.1\r\nHost: x\r\nContent-Length: 10\r\n\r\nabc");
  EXPECT_TRUE(slowHead.ClosedWithin(3000));
  EXPECT_TRUE(slowBody.ClosedWithin(3000));
  EXPECT_TRUE(silent.ClosedWithin(3000));
  EXPECT_EQ(FHandled, 0);
  EXPECT_TRUE(StillAnswers());
}

TEST_F(HttpServerTest, ADeviceHoldsOnlySoManyConnections) {
  THttpLimits limits;
  limits.ConnectionsPerDevice = 3;
  Serve(limits);
  std::vector<std::unique_ptr<TRawClient>> held;
  for (int i = 0; i < 3; ++i) held.push_back(std::make_unique<TRawClient>(FPort));
  // The server counts a connection once it has taken it: the first three are taken
  // before the fourth is, since each is answered in turn.
  for (auto& client : held) EXPECT_EQ(StatusOf(Exchange(*client, "GET /x HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
  TRawClient fourth(FPort);
  EXPECT_EQ(StatusOf(fourth.Response()), 429);
  held.pop_back();
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(StillAnswers());
}

TEST_F(HttpServerTest, AFloodIsToldToWaitAndTheServerGoesOn) {
  THttpLimits limits;
  limits.RequestBurst = 5;
  limits.RequestsPerSecond = 0.5;
  Serve(limits);
  TRawClient client(FPort);
  int answered = 0, refused = 0;
  for (int i = 0; i < 8; ++i) {
    const std::string response = Exchange(client, "GET /x HTTP/1.1\r\nHost: x\r\n\r\n");
    if (StatusOf(response) == 200) ++answered;
    if (StatusOf(response) == 429) {
      ++refused;
      EXPECT_EQ(HeaderOf(response, "Retry-After"), "1");
      break;
    }
  }
  EXPECT_EQ(answered, 5);
  EXPECT_EQ(refused, 1);
  EXPECT_EQ(FHandled, 5);
}

// One device that takes every connection it may and sends more than it may is told to
// wait; the device beside it is answered as ever.
TEST_F(HttpServerTest, AFloodFromOneDeviceDoesNotStopTheOthers) {
  THttpLimits limits;
  limits.ConnectionsPerDevice = 4;
  limits.RequestBurst = 10;
  limits.RequestsPerSecond = 1;
  Serve(limits);
  std::vector<std::unique_ptr<TRawClient>> flood;
  for (int i = 0; i < 4; ++i) {
    flood.push_back(std::make_unique<TRawClient>(FPort, "127.0.0.2"));
    EXPECT_EQ(StatusOf(Exchange(*flood.back(), "GET /x HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
  }
  TRawClient more(FPort, "127.0.0.2");
  EXPECT_EQ(StatusOf(more.Response()), 429) << "no fifth connection";
  int refused = 0;
  for (int i = 0; i < 20 && refused == 0; ++i)
    refused += StatusOf(Exchange(*flood.front(), "GET /x HTTP/1.1\r\nHost: x\r\n\r\n")) == 429;
  EXPECT_EQ(refused, 1) << "the device's requests ran out";
  TRawClient other(FPort, "127.0.0.3");
  EXPECT_EQ(StatusOf(Exchange(other, "GET /other HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
  std::lock_guard lock(FMutex);
  EXPECT_EQ(FLast.Peer, "127.0.0.3");
}

TEST_F(HttpServerTest, RequestsWaitingForAnAnswerAreBoundedPerDevice) {
  THttpLimits limits;
  limits.WaitingPerDevice = 2;
  FHold = true;
  Serve(limits);
  TRawClient first(FPort), second(FPort), third(FPort);
  first.Send("GET /wait HTTP/1.1\r\nHost: x\r\n\r\n");
  second.Send("GET /wait HTTP/1.1\r\nHost: x\r\n\r\n");
  for (int i = 0; i < 100 && FHandled < 2; ++i) std::this_thread::sleep_for(10ms);
  third.Send("GET /wait HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(StatusOf(third.Response()), 429);
  {
    std::lock_guard lock(FMutex);
    for (auto& respond : FHeld) respond({200, "text/plain", "done"});
    FHeld.clear();
  }
  EXPECT_EQ(BodyOf(first.Response()), "done");
  EXPECT_EQ(BodyOf(second.Response()), "done");
}

TEST_F(HttpServerTest, AnAnswerThatDoesNotComeIsBusyAndALateOneIsDropped) {
  THttpLimits limits;
  limits.AnswerTime = 200ms;
  FHold = true;
  Serve(limits);
  TRawClient client(FPort);
  EXPECT_EQ(StatusOf(Exchange(client, "GET /slow HTTP/1.1\r\nHost: x\r\n\r\n")), 503);
  std::vector<THttpRespond> late;
  {
    std::lock_guard lock(FMutex);
    late.swap(FHeld);
    FHold = false;
  }
  for (auto& respond : late) respond({200, "text/plain", "late"});
  // The next request on the same connection gets its own answer, not the late one.
  EXPECT_EQ(BodyOf(Exchange(client, "GET /next HTTP/1.1\r\nHost: x\r\n\r\n")), "GET /next ");
  FHold = true;
  client.Send("GET /held HTTP/1.1\r\nHost: x\r\n\r\n");
  for (int i = 0; i < 100 && FHandled < 3; ++i) std::this_thread::sleep_for(10ms);
  FServer->Stop();
  std::lock_guard lock(FMutex);
  // Answered after the server stopped: nothing happens.
  for (auto& respond : FHeld) respond({200, "text/plain", "after"});
  FServer.reset();
  for (auto& respond : FHeld) respond({200, "text/plain", "after it went"});
}

// With every descriptor of the process taken, a connection cannot be taken: the server
// tries again after a pause rather than at once for ever, and takes it once it can.
TEST_F(HttpServerTest, OutOfDescriptorsItWaitsAndGoesOn) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
  // The sanitizers' run-time opens descriptors of its own to check each type it meets, and
  // reports a type it cannot check: the plain run holds this test.
  GTEST_SKIP() << "needs descriptors that the sanitizers take";
#endif
#endif
  THttpLimits limits;
  // Only the descriptors run out.
  limits.ConnectionsPerDevice = 1000;
  Serve(limits);
  // The server's thread runs before the descriptors run out.
  ASSERT_TRUE(StillAnswers());
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  // A few more than the process holds now (the sanitizers' run holds more than a plain one).
  rlimit scarce = before;
  scarce.rlim_cur = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                      std::filesystem::directory_iterator{})) + 24;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);
  std::vector<std::unique_ptr<TRawClient>> held;
  while (held.size() < 200) {
    auto client = std::make_unique<TRawClient>(FPort);
    if (!client->Connected()) break;
    held.push_back(std::move(client));
  }
  ASSERT_FALSE(held.empty());
  // The last one's descriptor goes to a new connection that the server cannot take.
  held.pop_back();
  TRawClient waiting(FPort);
  ASSERT_TRUE(waiting.Connected());
  rusage start{}, end{};
  getrusage(RUSAGE_SELF, &start);
  std::this_thread::sleep_for(500ms);
  getrusage(RUSAGE_SELF, &end);
  const auto cpu = [](const rusage& usage) { return usage.ru_utime.tv_sec * 1000.0 + usage.ru_utime.tv_usec / 1000.0 +
                                                     usage.ru_stime.tv_sec * 1000.0 + usage.ru_stime.tv_usec / 1000.0; };
  EXPECT_LT(cpu(end) - cpu(start), 250) << "the server kept trying at once";
  held.clear();
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  EXPECT_EQ(StatusOf(Exchange(waiting, "GET /x HTTP/1.1\r\nHost: x\r\n\r\n")), 200);
}

TEST(HttpServer, SaysWhyItCannotListen) {
  THttpServer first({}, [](THttpRequest, THttpRespond respond) { respond({}); });
  ASSERT_EQ(first.Listen("127.0.0.1", 0), "");
  const unsigned short taken = first.Ports().front();
  THttpServer second({}, [](THttpRequest, THttpRespond respond) { respond({}); });
  EXPECT_EQ(second.Listen("127.0.0.1", taken).rfind("cannot listen on 127.0.0.1:" + std::to_string(taken) + ": ", 0), 0u);
  EXPECT_EQ(second.Listen("school", 8080), "\"school\" is not an IP address");
}

}  // namespace
