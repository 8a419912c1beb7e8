// A class's devices over a classroom's Wi-Fi: each pupil a thread in a network namespace
// of its own (made by bench/class-link.sh, which runs this as root), asking as the page
// asks, with the browser's Accept-Encoding, and timed from the tap to the whole answer and
// the pictures it names that the device has not yet.
//
//   bench_class_link HOST:PORT CODE NETNS_PREFIX PUPILS SERVER_PID burst BURSTS
//     the class joins, then BURSTS times every pupil marks within 2 s (15 s apart, as
//     when the teacher says "now mark") and goes on to the next round within 6 to 12 s;
//   ... pace SECONDS: each pupil taps every 1 to 3 s: six taps writing the answers, then
//     marks, two reading them, another try, three writing again, marks, two reading, the
//     next round, and so on;
//   ... bytes: one pupil's actions one at a time, with the bytes each costs on its link (both
//     ways, TCP's own included) and the bytes of the answers alone.
//
// Pupil N's namespace is NETNS_PREFIX + N (under /run/netns) and its seat is N. With
// CLASS_START_FILE set, the class's start is written there (ms since the epoch) for the real
// pages that keep the same schedule.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <latch>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Decoded.h"
#include "Json.h"
#include "PupilAnswers.h"

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// As Chromium sends it to the class's address on the school's network: brotli and zstd
// only over HTTPS or to localhost. ACCEPT_ENCODING in the environment says otherwise.
std::string BrowserEncodings() {
  const char* given = std::getenv("ACCEPT_ENCODING");
  return given ? given : "gzip, deflate";
}
// How long the page waits for an answer before it gives up and asks again.
constexpr int kAnswerSeconds = 15;

// Every request sent, for the server's CPU per request.
std::atomic<int> gRequests = 0;

struct TAnswer {
  int Status = 0;
  std::string Head;
  // Decoded, as the page reads it.
  std::string Body;
  // The head and the body as they came.
  std::size_t Bytes = 0;
  std::string Header(const std::string& name) const {
    std::string lower = Head;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    std::string key = "\r\n" + name + ":";
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t at = lower.find(key);
    if (at == std::string::npos) return {};
    std::size_t from = at + key.size();
    while (from < Head.size() && Head[from] == ' ') ++from;
    return Head.substr(from, Head.find("\r\n", from) - from);
  }
};

// One device's connection, kept between requests as a browser keeps it and opened again
// when the server has closed it.
class TDevice {
 public:
  TDevice(std::string host, unsigned short port) : FHost(std::move(host)), FPort(port) {}
  ~TDevice() { Close(); }

  // The heads and bodies of every answer so far, as they came.
  std::size_t Received() const { return FReceived; }

  TAnswer Ask(const std::string& method, const std::string& path, const std::string& pass = {},
              const std::string& body = {}, const std::string& ifNoneMatch = {}) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: " + FHost + ":" + std::to_string(FPort) +
                          "\r\nUser-Agent: Mozilla/5.0 (X11; CrOS x86_64) Chrome/120.0 Safari/537.36\r\n"
                          "Accept-Encoding: " +
                          BrowserEncodings() + "\r\n";
    if (!pass.empty()) request += "X-Pupil: " + pass + "\r\n";
    if (!ifNoneMatch.empty()) request += "If-None-Match: " + ifNoneMatch + "\r\n";
    if (method == "POST")
      request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    ++gRequests;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (!Open()) return {};
      if (send(FSocket, request.data(), request.size(), MSG_NOSIGNAL) !=
          static_cast<ssize_t>(request.size())) {
        Close();
        continue;
      }
      bool heard = false;
      TAnswer answer = Read(heard);
      if (answer.Status != 0 || heard) return answer;
      // Closed by the server as the request left: sent again on a new connection.
      Close();
    }
    return {};
  }

 private:
  bool Open() {
    if (FSocket >= 0) {
      pollfd probe{FSocket, POLLIN, 0};
      char byte;
      if (poll(&probe, 1, 0) == 0 || recv(FSocket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0) return true;
      Close();
    }
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    timeval bound{kAnswerSeconds, 0};
    setsockopt(FSocket, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(FPort);
    inet_pton(AF_INET, FHost.c_str(), &address.sin_addr);
    if (connect(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    Close();
    return false;
  }
  void Close() {
    if (FSocket >= 0) close(FSocket);
    FSocket = -1;
    FPending.clear();
  }
  bool More() {
    char chunk[1 << 16];
    const ssize_t n = recv(FSocket, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    FPending.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  TAnswer Read(bool& heard) {
    TAnswer answer;
    std::size_t head;
    while ((head = FPending.find("\r\n\r\n")) == std::string::npos) {
      if (!More()) return answer;
      heard = true;
    }
    answer.Head = FPending.substr(0, head + 2);
    const std::size_t length = std::strtoul(answer.Header("Content-Length").c_str(), nullptr, 10);
    while (FPending.size() < head + 4 + length)
      if (!More()) return answer;
    answer.Status = std::atoi(FPending.c_str() + 9);
    answer.Bytes = head + 4 + length;
    FReceived += answer.Bytes;
    const auto decoded = Decoded(FPending.substr(head + 4, length), answer.Header("Content-Encoding"));
    if (!decoded) answer.Status = 0;
    answer.Body = decoded.value_or("");
    FPending.erase(0, head + 4 + length);
    if (answer.Header("Connection") == "close") Close();
    return answer;
  }

  std::string FHost;
  unsigned short FPort;
  int FSocket = -1;
  std::string FPending;
  std::size_t FReceived = 0;
};

struct TTimes {
  std::mutex Mutex;
  std::map<std::string, std::vector<double>> Milliseconds;
  std::atomic<int> Errors = 0;
  void Add(const std::string& kind, TClock::time_point since) {
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - since).count();
    std::lock_guard lock(Mutex);
    Milliseconds[kind].push_back(ms);
  }
};

// A pupil's page as it talks to the class: its files, its pass, the step it stands at.
class TPupil {
 public:
  TPupil(const std::string& host, unsigned short port, const std::string& code, int seat, TTimes& times)
      : FDevice(host, port), FBase("/" + code + "/"), FSeat(seat), FTimes(times) {}

  // The page opened for the first time, the seat tapped, the sitting shown.
  bool Join() {
    const auto start = TClock::now();
    if (!Files() || !Ok(FDevice.Ask("GET", FBase + "api/class"))) return false;
    const TAnswer joined =
        FDevice.Ask("POST", FBase + "api/join", {}, "{\"seat\":" + std::to_string(FSeat) + "}");
    const auto parsed = TJson::Parse(joined.Body);
    if (!Ok(joined) || !parsed || !parsed->Find("pass")) return false;
    FPass = *parsed->Find("pass")->String();
    const bool shown = Shown(FDevice.Ask("GET", FBase + "api/sitting", FPass));
    FTimes.Add("join", start);
    return shown;
  }
  // The page loaded again from the browser's own copies, as far as they hold.
  bool Reload() {
    const auto start = TClock::now();
    const bool shown = Files() && Shown(FDevice.Ask("GET", FBase + "api/sitting", FPass));
    FTimes.Add("reload", start);
    return shown;
  }
  std::size_t Received() const { return FDevice.Received(); }
  // "mark", "retry" or "next", timed under `kind`.
  bool Act(const std::string& action, const std::string& kind) {
    if (!FSitting) return false;
    std::string body = "{\"step\":" + std::to_string(FStep);
    if (action == "mark") body += ",\"responses\":" + PupilAnswers(*FSitting);
    const auto start = TClock::now();
    const bool shown = Shown(FDevice.Ask("POST", FBase + "api/" + action, FPass, body + "}"));
    FTimes.Add(kind, start);
    return shown;
  }

 private:
  bool Ok(const TAnswer& answer) {
    if (answer.Status == 200 || answer.Status == 304) return true;
    ++FTimes.Errors;
    return false;
  }
  bool Files() {
    for (const char* file : {"", "page.js", "page.css"}) {
      std::string& tag = FTags[file];
      const TAnswer answer = FDevice.Ask("GET", FBase + file, {}, {}, tag);
      if (!Ok(answer)) return false;
      if (answer.Status == 200) tag = answer.Header("ETag");
    }
    return true;
  }
  bool Shown(const TAnswer& answer) {
    auto sitting = TJson::Parse(answer.Body);
    if (!Ok(answer) || !sitting || !sitting->Find("step")) {
      if (answer.Status == 200) ++FTimes.Errors;
      return false;
    }
    FStep = *sitting->Find("step")->Integer();
    // A mark or another try answers with what it changed; the round's questions stay.
    const bool whole = sitting->Find("exercise");
    const bool pictures = Pictures(*sitting);
    if (whole) FSitting = std::move(sitting);
    return pictures;
  }
  // As the page: each picture it has not seen fetched once, one after another; the browser
  // keeps them for good, across a reload too.
  bool Pictures(const TJson& shown) {
    std::vector<std::string> addresses;
    const auto addressOf = [&](const TJson& shown) {
      const TJson* picture = shown.Find("picture");
      if (picture && picture->String()) addresses.push_back(*picture->String());
    };
    if (const TJson* gauges = shown.Find("gauges"); gauges && gauges->Array())
      for (const TJson& gauge : *gauges->Array()) addressOf(gauge);
    if (const TJson* graph = shown.Find("graph")) addressOf(*graph);
    for (const std::string& address : addresses) {
      if (FPictures.contains(address)) continue;
      if (!Ok(FDevice.Ask("GET", FBase + address, FPass))) return false;
      FPictures.insert(address);
    }
    return true;
  }

  TDevice FDevice;
  std::string FBase;
  int FSeat;
  TTimes& FTimes;
  std::string FPass;
  // The round as last shown whole, and the step that the last answer stands at.
  std::optional<TJson> FSitting;
  long long FStep = 0;
  std::map<std::string, std::string> FTags;
  std::set<std::string> FPictures;
};

// This thread's network from now on: the pupil's namespace.
bool EnterNamespace(const std::string& name) {
  const int ns = open(("/run/netns/" + name).c_str(), O_RDONLY | O_CLOEXEC);
  const bool entered = ns >= 0 && setns(ns, CLONE_NEWNET) == 0;
  if (ns >= 0) close(ns);
  return entered;
}

// The bytes in and out of this thread's namespace's eth0.
std::size_t LinkBytes() {
  std::ifstream dev("/proc/thread-self/net/dev");
  std::string line;
  while (std::getline(dev, line)) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || line.substr(0, colon).find("eth0") == std::string::npos) continue;
    std::istringstream fields(line.substr(colon + 1));
    std::size_t value, rx = 0, tx = 0;
    for (int i = 0; i < 9 && fields >> value; ++i) {
      if (i == 0) rx = value;
      if (i == 8) tx = value;
    }
    return rx + tx;
  }
  return 0;
}

// The server's CPU time so far, in milliseconds.
double ServerCpu(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::atof(field.c_str());
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1,
                         static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

void Print(TTimes& times) {
  for (const auto& [kind, values] : times.Milliseconds)
    std::printf("%-11s %5zu  p50 %7.0f ms  p95 %7.0f ms  max %7.0f ms\n", kind.c_str(), values.size(),
                Percentile(values, 0.5), Percentile(values, 0.95), Percentile(values, 1.0));
  std::printf("errors %d\n", times.Errors.load());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 7) {
    std::fprintf(
        stderr,
        "usage: bench_class_link HOST:PORT CODE NETNS_PREFIX PUPILS SERVER_PID burst N|pace S|bytes\n");
    return 2;
  }
  const std::string server = argv[1];
  const std::string host = server.substr(0, server.rfind(':'));
  const auto port = static_cast<unsigned short>(std::atoi(server.c_str() + server.rfind(':') + 1));
  const std::string code = argv[2], prefix = argv[3], mode = argv[6];
  const int pupils = std::atoi(argv[4]), serverPid = std::atoi(argv[5]);
  const int amount = argc > 7 ? std::atoi(argv[7]) : 0;
  TTimes times;

  if (mode == "bytes") {
    std::thread one([&] {
      if (!EnterNamespace(prefix + "1")) {
        ++times.Errors;
        return;
      }
      TPupil pupil(host, port, code, 1, times);
      // Each action once the link is quiet, with what its last acknowledgements cost.
      const auto measured = [&](const char* name, auto action) {
        std::this_thread::sleep_for(300ms);
        const std::size_t before = LinkBytes(), answered = pupil.Received();
        const bool done = action();
        std::this_thread::sleep_for(300ms);
        std::printf("bytes %-7s %8zu on the link, %8zu of answers%s\n", name, LinkBytes() - before,
                    pupil.Received() - answered, done ? "" : "  (failed)");
      };
      measured("join", [&] { return pupil.Join(); });
      measured("mark", [&] { return pupil.Act("mark", "mark"); });
      measured("retry", [&] { return pupil.Act("retry", "retry"); });
      pupil.Act("mark", "mark");
      measured("next", [&] { return pupil.Act("next", "next"); });
      measured("reload", [&] { return pupil.Reload(); });
    });
    one.join();
    std::printf("errors %d\n", times.Errors.load());
    return times.Errors == 0 ? 0 : 1;
  }

  const bool burst = mode == "burst";
  std::atomic<int> joined = 0;
  std::atomic<int> answers = 0;
  const auto begin = TClock::now() + 1s;
  // The class starts together once every pupil has joined, a slow link or not.
  std::latch settled(pupils);
  std::once_flag startOnce;
  TClock::time_point classStarts;
  double cpuAtStart = 0;
  int requestsAtStart = 0;
  std::vector<std::thread> devices;
  for (int seat = 1; seat <= pupils; ++seat) {
    devices.emplace_back([&, seat] {
      const bool entered = EnterNamespace(prefix + std::to_string(seat));
      if (!entered) ++times.Errors;
      std::mt19937 random(static_cast<unsigned>(seat) * 7919u);
      TPupil pupil(host, port, code, seat, times);
      std::this_thread::sleep_until(begin + std::chrono::milliseconds(random() % 2000));
      const bool in = entered && pupil.Join();
      joined += in;
      settled.arrive_and_wait();
      std::call_once(startOnce, [&] {
        classStarts = TClock::now() + 1s;
        // For the real pages that keep the same schedule.
        if (const char* file = std::getenv("CLASS_START_FILE")) {
          const auto wall = std::chrono::system_clock::now() + 1s;
          std::ofstream(file)
              << std::chrono::duration_cast<std::chrono::milliseconds>(wall.time_since_epoch()).count();
        }
        cpuAtStart = ServerCpu(serverPid);
        requestsAtStart = gRequests;
      });
      if (!in) return;
      if (burst) {
        for (int round = 0; round < amount; ++round) {
          // The marks looked at for a while; the next round drawn at the pupil's own time.
          const auto burstStarts = classStarts + round * 15s;
          std::this_thread::sleep_until(burstStarts + std::chrono::milliseconds(random() % 2000));
          if (!pupil.Act("mark", "burst mark")) return;
          std::this_thread::sleep_until(burstStarts + 6s + std::chrono::milliseconds(random() % 6000));
          if (!pupil.Act("next", "next")) return;
          answers += 2;
        }
        return;
      }
      // Taps between the requests: writing answers, reading the marks, writing again.
      const std::pair<int, const char*> cycle[] = {{6, "mark"}, {2, "retry"}, {3, "mark"}, {2, "next"}};
      const auto ends = classStarts + std::chrono::seconds(amount);
      auto at = classStarts;
      for (int step = 0;; ++step) {
        const auto [taps, action] = cycle[step % 4];
        for (int tap = 0; tap <= taps; ++tap) at += std::chrono::milliseconds(1000 + random() % 2000);
        if (at >= ends) break;
        std::this_thread::sleep_until(at);
        if (!pupil.Act(action, "pace")) return;
        ++answers;
        at = std::max(at, TClock::now());
      }
    });
  }
  for (std::thread& device : devices) device.join();
  const double cpu = ServerCpu(serverPid) - cpuAtStart;
  const int requests = gRequests - requestsAtStart;
  std::printf("%d of %d joined; then %d requests, server CPU %.2f ms a request\n", joined.load(), pupils,
              requests, requests > 0 ? cpu / requests : 0.0);
  Print(times);
  return times.Errors == 0 ? 0 : 1;
}
