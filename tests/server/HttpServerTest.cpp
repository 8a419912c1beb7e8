#include "HttpServer.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

#include "RawClient.h"

namespace {

using namespace std::chrono_literals;

// A server on the loopback whose handler answers at once with what it was asked, or
// holds the answers when told to.
class HttpServerTest : public testing::Test {
 protected:
  void Serve(THttpLimits limits = {}, THttpPassCheck passIsKnown = {}) {
    FServer = std::make_unique<THttpServer>(
        limits,
        [this](THttpRequest request, THttpRespond respond) {
          ++FHandled;
          std::lock_guard lock(FMutex);
          FLast = request;
          if (FHold) {
            FHeld.push_back(std::move(respond));
            return;
          }
          respond({200, "text/plain", request.Method + " " + request.Target + " " + request.Body});
        },
        std::move(passIsKnown));
    ASSERT_EQ(FServer->Listen("127.0.0.1", 0), "");
    FServer->Start();
    FPort = FServer->Ports().front();
    FHost = "Host: 127.0.0.1:" + std::to_string(FPort) + "\r\n";
  }
  std::string Get(const std::string& path, const std::string& pass = {}) const {
    return "GET " + path + " HTTP/1.1\r\n" + FHost + (pass.empty() ? "" : "X-Pupil: " + pass + "\r\n") +
           "\r\n";
  }

  std::string Exchange(TRawClient& client, const std::string& request) {
    client.Send(request);
    return client.Response();
  }
  std::string Exchange(const std::string& request) {
    TRawClient client(FPort);
    return Exchange(client, request);
  }
  bool StillAnswers() { return StatusOf(Exchange("GET /alive HTTP/1.1\r\n" + FHost + "\r\n")) == 200; }

  std::unique_ptr<THttpServer> FServer;
  unsigned short FPort = 0;
  // The Host line of a request to this server.
  std::string FHost;
  std::atomic<int> FHandled = 0;
  std::mutex FMutex;
  THttpRequest FLast;
  bool FHold = false;
  std::vector<THttpRespond> FHeld;
};

TEST_F(HttpServerTest, HandsOverTheRequestAndWritesTheAnswerWithItsSafeguards) {
  Serve();
  TRawClient client(FPort);
  const std::string response =
      Exchange(client, "POST /abc/api/mark?x=1 HTTP/1.1\r\n" + FHost +
                           "Content-Type: application/json\r\nX-Pupil: p4ss\r\n"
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
  EXPECT_EQ(StatusOf(Exchange(client, "GET /next HTTP/1.1\r\n" + FHost + "\r\n")), 200);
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
      {"PUT", "PUT /x HTTP/1.1\r\n" + FHost + "Content-Length: 0\r\n\r\n", 405},
      {"DELETE", "DELETE /x HTTP/1.1\r\n" + FHost + "\r\n", 405},
      {"HEAD", "HEAD /x HTTP/1.1\r\n" + FHost + "\r\n", 405},
      {"not HTTP", "HELLO THERE\r\n\r\n", 400},
      {"no version", "GET /x\r\n\r\n", 400},
      {"long line", "GET /" + longTarget + " HTTP/1.1\r\n" + FHost + "\r\n", 431},
      {"long header", "GET /x HTTP/1.1\r\n" + FHost + "X-Long: " + longHeader + "\r\n\r\n", 431},
      {"body announced too large", "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 300\r\n\r\n" + bigBody,
       413},
      {"chunked body too large",
       "POST /x HTTP/1.1\r\n" + FHost + "Transfer-Encoding: chunked\r\n\r\n12c\r\n" + bigBody +
           "\r\n0\r\n\r\n",
       413},
      {"length not a number", "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: ten\r\n\r\n", 400},
      {"two lengths", "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 1\r\nContent-Length: 2\r\n\r\nab",
       400},
      {"length and chunks",
       "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 3\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       400},
      {"bad chunk", "POST /x HTTP/1.1\r\n" + FHost + "Transfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
      {"body cut short", "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 10\r\n\r\nabc", 0},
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
  slowBody.Send("POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 10\r\n\r\nabc");
  EXPECT_TRUE(slowHead.ClosedWithin(3000));
  EXPECT_TRUE(slowBody.ClosedWithin(3000));
  EXPECT_TRUE(silent.ClosedWithin(3000));
  EXPECT_EQ(FHandled, 0);
  EXPECT_TRUE(StillAnswers());
}

// An address at its bound makes room with its connection that sent a whole request the
// longest ago; when all of its connections are being answered, a new one is told to wait.
TEST_F(HttpServerTest, AnAddressHoldsOnlySoManyConnections) {
  THttpLimits limits;
  limits.PerAddress.Connections = 3;
  Serve(limits);
  TRawClient first(FPort), second(FPort), third(FPort);
  // Each is taken before the next one is, since each is answered in turn.
  for (TRawClient* client : {&first, &second, &third, &first})
    EXPECT_EQ(StatusOf(Exchange(*client, Get("/x"))), 200);
  TRawClient fourth(FPort);
  EXPECT_EQ(StatusOf(Exchange(fourth, Get("/x"))), 200);
  EXPECT_TRUE(second.ClosedWithin(2000)) << "the one that sent the longest ago made room";
  EXPECT_EQ(StatusOf(Exchange(first, Get("/x"))), 200);
  EXPECT_EQ(StatusOf(Exchange(third, Get("/x"))), 200);
  {
    std::lock_guard lock(FMutex);
    FHold = true;
  }
  for (TRawClient* client : {&first, &third, &fourth}) client->Send(Get("/held"));
  for (int i = 0; i < 300 && FHandled < 10; ++i) std::this_thread::sleep_for(10ms);
  TRawClient fifth(FPort);
  EXPECT_EQ(StatusOf(fifth.Response()), 429) << "nothing to make room with";
  std::lock_guard lock(FMutex);
  for (auto& respond : FHeld) respond({200, "text/plain", "done"});
}

TEST_F(HttpServerTest, AFloodIsToldToWaitAndTheServerGoesOn) {
  THttpLimits limits;
  limits.PerAddress.RequestBurst = 5;
  limits.PerAddress.RequestsPerSecond = 0.5;
  Serve(limits);
  TRawClient client(FPort);
  int answered = 0, refused = 0;
  for (int i = 0; i < 8; ++i) {
    const std::string response = Exchange(client, "GET /x HTTP/1.1\r\n" + FHost + "\r\n");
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
  limits.PerAddress.Connections = 4;
  limits.PerAddress.RequestBurst = 10;
  limits.PerAddress.RequestsPerSecond = 1;
  Serve(limits);
  std::vector<std::unique_ptr<TRawClient>> flood;
  for (int i = 0; i < 4; ++i) {
    flood.push_back(std::make_unique<TRawClient>(FPort, "127.0.0.2"));
    EXPECT_EQ(StatusOf(Exchange(*flood.back(), "GET /x HTTP/1.1\r\n" + FHost + "\r\n")), 200);
  }
  int refused = 0;
  for (int i = 0; i < 20 && refused == 0; ++i)
    refused += StatusOf(Exchange(*flood.front(), "GET /x HTTP/1.1\r\n" + FHost + "\r\n")) == 429;
  EXPECT_EQ(refused, 1) << "the device's requests ran out";
  TRawClient other(FPort, "127.0.0.3");
  EXPECT_EQ(StatusOf(Exchange(other, "GET /other HTTP/1.1\r\n" + FHost + "\r\n")), 200);
  std::lock_guard lock(FMutex);
  EXPECT_EQ(FLast.Peer, "127.0.0.3");
}

TEST_F(HttpServerTest, RequestsWaitingForAnAnswerAreBoundedPerAddress) {
  THttpLimits limits;
  limits.PerAddress.Waiting = 2;
  FHold = true;
  Serve(limits);
  TRawClient first(FPort), second(FPort), third(FPort);
  first.Send("GET /wait HTTP/1.1\r\n" + FHost + "\r\n");
  second.Send("GET /wait HTTP/1.1\r\n" + FHost + "\r\n");
  for (int i = 0; i < 100 && FHandled < 2; ++i) std::this_thread::sleep_for(10ms);
  third.Send("GET /wait HTTP/1.1\r\n" + FHost + "\r\n");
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
  EXPECT_EQ(StatusOf(Exchange(client, "GET /slow HTTP/1.1\r\n" + FHost + "\r\n")), 503);
  std::vector<THttpRespond> late;
  {
    std::lock_guard lock(FMutex);
    late.swap(FHeld);
    FHold = false;
  }
  for (auto& respond : late) respond({200, "text/plain", "late"});
  // The next request on the same connection gets its own answer, not the late one.
  EXPECT_EQ(BodyOf(Exchange(client, "GET /next HTTP/1.1\r\n" + FHost + "\r\n")), "GET /next ");
  FHold = true;
  client.Send("GET /held HTTP/1.1\r\n" + FHost + "\r\n");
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
  limits.PerAddress.Connections = 1000;
  Serve(limits);
  // The server's thread runs before the descriptors run out.
  ASSERT_TRUE(StillAnswers());
  // The device's socket is made first; its connection comes once the process has no
  // descriptor left, so that the server cannot take it, and none is freed until the test
  // gives them back.
  TRawClient waiting;
  ASSERT_TRUE(waiting.Bound());
  rlimit before{};
  getrlimit(RLIMIT_NOFILE, &before);
  rlimit scarce = before;
  scarce.rlim_cur = static_cast<rlim_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                                      std::filesystem::directory_iterator{})) +
                    8;
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &scarce), 0);
  std::vector<int> taken;
  for (int descriptor; (descriptor = open("/dev/null", O_RDONLY)) >= 0;) taken.push_back(descriptor);
  const bool connected = waiting.Connect(FPort);
  rusage start{}, end{};
  getrusage(RUSAGE_SELF, &start);
  std::this_thread::sleep_for(500ms);
  getrusage(RUSAGE_SELF, &end);
  for (const int descriptor : taken) close(descriptor);
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
  ASSERT_TRUE(connected);
  const auto cpu = [](const rusage& usage) {
    return usage.ru_utime.tv_sec * 1000.0 + usage.ru_utime.tv_usec / 1000.0 + usage.ru_stime.tv_sec * 1000.0 +
           usage.ru_stime.tv_usec / 1000.0;
  };
  EXPECT_LT(cpu(end) - cpu(start), 250) << "the server kept trying at once";
  EXPECT_EQ(StatusOf(Exchange(waiting, Get("/x"))), 200);
}

std::string Repeated(const std::string& piece, int times) {
  std::string whole;
  for (int i = 0; i < times; ++i) whole += piece;
  return whole;
}

// What a hostile device sends, with the server's own limits: each refused whole, its
// refusal read in full before the connection closes, and the handler never hears of it.
// A request smuggled in a body that the server does not frame is not served either.
TEST_F(HttpServerTest, HostileRequestsAreRefusedWhole) {
  Serve();
  const std::string post = "POST /x HTTP/1.1\r\n" + FHost;
  const std::string smuggled = "\r\n\r\n" + Get("/smuggled");
  const TRefusedCase cases[] = {
      {"empty-value lines past the bound",
       "GET /x HTTP/1.1\r\n" + FHost + Repeated("a:\r\n", 25'000) + "\r\n", 431},
      {"empty-value lines just past the bound",
       "GET /x HTTP/1.1\r\n" + FHost + Repeated("a:\r\n", 2100) + "\r\n", 431},
      {"more field lines than a head may have",
       "GET /x HTTP/1.1\r\n" + FHost + Repeated("a:\r\n", 100) + "\r\n", 431},
      {"one long chunk extension",
       post + "Transfer-Encoding: chunked\r\n\r\n1;" + std::string(100'000, 'e') + "\r\nx\r\n0\r\n\r\n", 400},
      {"many short chunk extensions",
       post + "Transfer-Encoding: chunked\r\n\r\n" + Repeated("1;ext=abcdefgh\r\nx\r\n", 100) + "0\r\n\r\n",
       400},
      {"an extension on the last chunk",
       post + "Transfer-Encoding: chunked\r\n\r\n0;" + std::string(1000, 'e') + "\r\n\r\n", 400},
      {"a trailer past the bound",
       post + "Transfer-Encoding: chunked\r\n\r\n1\r\nx\r\n0\r\n" + Repeated("a:\r\n", 25'000) + "\r\n", 400},
      {"xchunked", post + "Transfer-Encoding: xchunked" + smuggled, 400},
      {"chunked, identity", post + "Transfer-Encoding: chunked, identity" + smuggled, 400},
      {"gzip", post + "Transfer-Encoding: gzip" + smuggled, 400},
      {"chunked twice", post + "Transfer-Encoding: chunked\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       400},
      {"gzip, chunked", post + "Transfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", 501},
      {"chunked in HTTP/1.0", "POST /x HTTP/1.0\r\n" + FHost + "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
       400},
      {"a foreign Host", "GET /x HTTP/1.1\r\nHost: evil.test:" + std::to_string(FPort) + "\r\n\r\n", 421},
      {"another port", "GET /x HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n", 421},
      {"no Host", "GET /x HTTP/1.1\r\n\r\n", 400},
      {"two Hosts", "GET /x HTTP/1.1\r\n" + FHost + FHost + "\r\n", 400},
      {"a change from another site", post + "Origin: http://evil.test\r\nContent-Length: 2\r\n\r\n{}", 403},
      {"a change the browser says is cross-site",
       post + "Sec-Fetch-Site: cross-site\r\nContent-Length: 2\r\n\r\n{}", 403},
  };
  for (const TRefusedCase& c : cases) {
    TRawClient client(FPort);
    client.Send(c.Request);
    const std::string response = client.Response();
    EXPECT_EQ(StatusOf(response), c.Status) << c.Name << ": " << response.substr(0, 100);
    EXPECT_EQ(HeaderOf(response, "Connection"), "close") << c.Name;
    EXPECT_TRUE(client.ClosedWithin(3000)) << c.Name;
    EXPECT_EQ(FHandled, 0) << c.Name;
  }
  // What lies within the bounds is served: a head of as many lines as it may have and as
  // long as it may be, a chunked body, a change from the server's own page.
  const std::string within = "GET /x HTTP/1.1\r\n" + FHost + Repeated("a:\r\n", 98) +
                             "X: " + std::string(THttpLimits().HeaderBytes - 512 - 98 * 4, 'v') + "\r\n\r\n";
  EXPECT_EQ(StatusOf(Exchange(within)), 200);
  EXPECT_EQ(BodyOf(Exchange(post + "Transfer-Encoding: chunked\r\n\r\n2;a=b\r\n{}\r\n0\r\n\r\n")),
            "POST /x {}");
  EXPECT_EQ(StatusOf(Exchange(post + "Origin: http://127.0.0.1:" + std::to_string(FPort) +
                              "\r\nSec-Fetch-Site: same-origin\r\nContent-Length: 2\r\n\r\n{}")),
            200);
  EXPECT_EQ(FHandled, 3);
}

// A device that is refused while it still sends is not reset: the server stops sending,
// reads on for a while, and only then closes, so that the refusal reaches the device
// before anything that could throw it away.
TEST_F(HttpServerTest, ARefusalIsSentAndTheRestOfTheRequestReadBeforeTheConnectionCloses) {
  Serve();
  const TRefusedCase cases[] = {
      {"a head past the bound", "GET /x HTTP/1.1\r\n" + FHost + Repeated("a:\r\n", 50'000), 431},
      {"a body past the bound",
       "POST /x HTTP/1.1\r\n" + FHost + "Content-Length: 1000000\r\n\r\n" + std::string(200'000, 'b'), 413},
  };
  for (const TRefusedCase& c : cases) {
    TRawClient client(FPort);
    client.Send(c.Request);
    EXPECT_EQ(StatusOf(client.Response()), c.Status) << c.Name;
    EXPECT_FALSE(client.ResetWithin(500)) << c.Name;
  }
  EXPECT_EQ(FHandled, 0);
}

// A kept connection waits for a pupil who thinks far longer than a head may take to come,
// and goes when the pupil has been away for long.
TEST_F(HttpServerTest, AKeptConnectionWaitsWhileThePupilThinks) {
  THttpLimits limits;
  limits.HeaderTime = 200ms;
  Serve(limits);
  TRawClient kept(FPort);
  EXPECT_EQ(StatusOf(Exchange(kept, Get("/first"))), 200);
  EXPECT_FALSE(kept.ClosedWithin(1000));
  EXPECT_EQ(StatusOf(Exchange(kept, Get("/after-thinking"))), 200);
  FServer.reset();
  limits.IdleTime = 300ms;
  Serve(limits);
  TRawClient away(FPort);
  EXPECT_EQ(StatusOf(Exchange(away, Get("/first"))), 200);
  EXPECT_TRUE(away.ClosedWithin(3000));
}

// The passes that a class of forty holds, "pass1" to "pass40".
bool IsClassPass(std::string_view pass) {
  if (!pass.starts_with("pass")) return false;
  const int number = std::atoi(std::string(pass.substr(4)).c_str());
  return number >= 1 && number <= 40 && pass == "pass" + std::to_string(number);
}

// Each pupil's page through one address (a NAT): its files without a pass, then its
// rounds with it, on connections of its own. The statuses answered, counted.
std::map<int, int> PractiseFromOneAddress(unsigned short port, const std::string& host,
                                          const char* passPrefix) {
  std::mutex mutex;
  std::map<int, int> statuses;
  std::vector<std::thread> pupils;
  for (int pupil = 1; pupil <= 40; ++pupil) {
    pupils.emplace_back([&, pupil] {
      TRawClient files(port, "127.0.0.7"), rounds(port, "127.0.0.7");
      std::vector<int> seen;
      for (const char* file : {"/", "/page.js", "/page.css"}) {
        files.Send(std::string("GET ") + file + " HTTP/1.1\r\n" + host + "\r\n");
        seen.push_back(StatusOf(files.Response()));
      }
      const std::string pass = passPrefix + std::to_string(pupil);
      for (int round = 0; round < 30; ++round) {
        rounds.Send("POST /api/mark HTTP/1.1\r\n" + host + "X-Pupil: " + pass +
                    "\r\nContent-Length: 2\r\n\r\n{}");
        seen.push_back(StatusOf(rounds.Response()));
      }
      std::lock_guard lock(mutex);
      for (const int status : seen) ++statuses[status];
    });
  }
  for (std::thread& pupil : pupils) pupil.join();
  return statuses;
}

// A class of forty behind one address practises as forty devices do, each bounded by its
// pass; a pass that the class does not know is bounded as its address, so that no device
// dodges the bounds by making one up.
TEST_F(HttpServerTest, FortyPupilsBehindOneAddressAllPractise) {
  Serve({}, IsClassPass);
  EXPECT_EQ(PractiseFromOneAddress(FPort, FHost, "pass"), (std::map<int, int>{{200, 40 * 33}}));
  const std::map<int, int> madeUp = PractiseFromOneAddress(FPort, FHost, "made-up");
  EXPECT_GT(madeUp.count(429) ? madeUp.at(429) : 0, 0) << "made-up passes are one address";
}

// A page that reloads or comes back after a dropped Wi-Fi opens connections anew: past the
// pass's bound, the one it sent on the longest ago makes room.
TEST_F(HttpServerTest, APassHoldsOnlySoManyConnections) {
  THttpLimits limits;
  limits.PerPass.Connections = 2;
  Serve(limits, IsClassPass);
  TRawClient first(FPort), second(FPort), third(FPort);
  for (TRawClient* client : {&first, &second, &third})
    EXPECT_EQ(StatusOf(Exchange(*client, Get("/x", "pass1"))), 200);
  EXPECT_TRUE(first.ClosedWithin(2000));
  EXPECT_EQ(StatusOf(Exchange(second, Get("/x", "pass1"))), 200);
  EXPECT_EQ(StatusOf(Exchange(third, Get("/x", "pass1"))), 200);
  // Another pupil's connections are not the first one's to take.
  TRawClient other(FPort);
  EXPECT_EQ(StatusOf(Exchange(other, Get("/x", "pass2"))), 200);
  EXPECT_EQ(StatusOf(Exchange(second, Get("/x", "pass1"))), 200);
}

struct TFloodCase {
  const char* Name;
  // What each connection of the flood sends before it stops.
  std::string Sends;
};

// Connections that hold a place and send nothing more, from many addresses, fill the
// table: a device that sends whole requests is still answered, every time, as the
// connections of the addresses that hold the most make room.
TEST_F(HttpServerTest, AFloodOfConnectionsFromManyAddressesDoesNotKeepADeviceOut) {
  THttpLimits limits;
  limits.Connections = 48;
  limits.PerAddress.Connections = 6;
  Serve(limits);
  const TFloodCase floods[] = {
      {"heads sent slowly", "GET /x HTTP/1.1\r\nHost:"},
      {"nothing sent", ""},
      {"a request, then kept idle", Get("/x")},
  };
  for (const TFloodCase& flood : floods) {
    std::vector<std::unique_ptr<TRawClient>> held;
    for (int address = 10; address < 22; ++address) {
      const std::string from = "127.0.0." + std::to_string(address);
      for (int i = 0; i < 6; ++i) {
        held.push_back(std::make_unique<TRawClient>(FPort, from.c_str()));
        held.back()->Send(flood.Sends);
      }
    }
    TRawClient kept(FPort, "127.0.1.1");
    for (int i = 0; i < 20; ++i) {
      TRawClient fresh(FPort, "127.0.1.1");
      EXPECT_EQ(StatusOf(Exchange(fresh, Get("/fresh"))), 200) << flood.Name << " " << i;
      EXPECT_EQ(StatusOf(Exchange(kept, Get("/kept"))), 200) << flood.Name << " " << i;
    }
  }
}

TEST(HttpServer, SaysWhyItCannotListen) {
  THttpServer first({}, [](THttpRequest, THttpRespond respond) { respond({}); });
  ASSERT_EQ(first.Listen("127.0.0.1", 0), "");
  const unsigned short taken = first.Ports().front();
  THttpServer second({}, [](THttpRequest, THttpRespond respond) { respond({}); });
  EXPECT_EQ(second.Listen("127.0.0.1", taken)
                .rfind("cannot listen on 127.0.0.1:" + std::to_string(taken) + ": ", 0),
            0u);
  EXPECT_EQ(second.Listen("school", 8080), "\"school\" is not an IP address");
}

}  // namespace
