// A class of pupils on the loopback at once, each doing rounds as fast as the server
// answers: a join, then a marking and the next round, again and again. Prints the response
// times (median and 95th percentile, by request kind) and checks that every marked round
// was kept exactly once in the class folder. `bench_class_load [PUPILS] [ROUNDS] [one]`
// (40 and 30 by default; "one": the whole class from one address, as behind a NAT); not a
// test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Json.h"
#include "PupilAnswers.h"

extern char** environ;

namespace {

using TClock = std::chrono::steady_clock;

// One pupil's device: a kept connection from an address of its own on the loopback
// (127.0.0.N, as a class's devices each have theirs), a request at a time.
class TDevice {
 public:
  TDevice(unsigned short port, int number)
      : FSocket(socket(AF_INET, SOCK_STREAM, 0)), FHost("Host: 127.0.0.1:" + std::to_string(port) + "\r\n") {
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<unsigned>(number));
    if (bind(FSocket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
      close(FSocket);
      FSocket = -1;
      return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) FSocket = -1;
  }
  ~TDevice() {
    if (FSocket >= 0) close(FSocket);
  }
  // The status and the body; 0 when the connection failed.
  std::pair<int, std::string> Ask(const std::string& method, const std::string& path, const std::string& pass,
                                  const std::string& body) {
    std::string request = method + " " + path + " HTTP/1.1\r\n" + FHost + "User-Agent: Bench/1.0 (CrOS)\r\n";
    if (!pass.empty()) request += "X-Pupil: " + pass + "\r\n";
    if (method == "POST")
      request += "Content-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) + "\r\n";
    request += "\r\n" + body;
    if (FSocket < 0 || send(FSocket, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size()))
      return {0, {}};
    std::size_t head;
    while ((head = FPending.find("\r\n\r\n")) == std::string::npos)
      if (!Read()) return {0, {}};
    const std::size_t lengthAt = FPending.find("Content-Length: ");
    const std::size_t length = lengthAt < head ? std::strtoul(FPending.c_str() + lengthAt + 16, nullptr, 10) : 0;
    while (FPending.size() < head + 4 + length)
      if (!Read()) return {0, {}};
    const int status = std::atoi(FPending.c_str() + 9);
    std::string answer = FPending.substr(head + 4, length);
    FPending.erase(0, head + 4 + length);
    return {status, answer};
  }

 private:
  bool Read() {
    char chunk[1 << 16];
    const ssize_t n = recv(FSocket, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    FPending.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  int FSocket;
  const std::string FHost;
  std::string FPending;
};

struct TTimes {
  std::mutex Mutex;
  std::map<std::string, std::vector<double>> Milliseconds;
  std::atomic<int> Errors = 0;
  std::atomic<int> Counted = 0;
  void Add(const std::string& kind, TClock::time_point since) {
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - since).count();
    std::lock_guard lock(Mutex);
    Milliseconds[kind].push_back(ms);
    Milliseconds["all"].push_back(ms);
  }
};

// A pupil's rounds: answers written or set for every question, so that each marking counts.
void Practise(unsigned short port, const std::string& code, int seat, int rounds, bool oneAddress, TTimes& times) {
  TDevice device(port, oneAddress ? 0 : seat);
  const std::string base = "/" + code + "/api/";
  auto start = TClock::now();
  auto [status, body] = device.Ask("POST", base + "join", "", "{\"seat\":" + std::to_string(seat) + "}");
  times.Add("join", start);
  const auto parsed = TJson::Parse(body);
  if (status != 200 || !parsed || !parsed->Find("pass")) {
    ++times.Errors;
    return;
  }
  const std::string pass = *parsed->Find("pass")->String();
  start = TClock::now();
  std::tie(status, body) = device.Ask("GET", base + "sitting", pass, "");
  times.Add("sitting", start);
  for (int round = 0; round < rounds && status == 200; ++round) {
    const auto sitting = TJson::Parse(body);
    if (!sitting) break;
    const long long step = *sitting->Find("step")->Integer();
    start = TClock::now();
    std::tie(status, body) =
        device.Ask("POST", base + "mark", pass, "{\"step\":" + std::to_string(step) + ",\"responses\":" + PupilAnswers(*sitting) + "}");
    times.Add("mark", start);
    if (status != 200) break;
    ++times.Counted;
    start = TClock::now();
    std::tie(status, body) = device.Ask("POST", base + "next", pass, "{\"step\":" + std::to_string(step + 1) + "}");
    times.Add("next", start);
  }
  if (status != 200) ++times.Errors;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

}  // namespace

int main(int argc, char** argv) {
  const int pupils = argc > 1 ? std::atoi(argv[1]) : 40;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;
  const bool oneAddress = argc > 3 && std::string(argv[3]) == "one";
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-class-XXXXXX";
  if (!mkdtemp(pattern.data())) return 1;
  const std::filesystem::path folder = pattern;
  {
    std::ofstream names(folder / "なまえ.txt");
    for (int seat = 1; seat <= pupils; ++seat) names << "せいと " << seat << "\n";
  }
  int output[2];
  if (pipe(output) != 0) return 1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const std::string folderText = folder.string();
  std::vector<std::string> arguments{VENNICORT_EXE, "--serve", "--listen", "127.0.0.1:0", "--class-folder", folderText};
  std::vector<char*> argvOut;
  for (std::string& argument : arguments) argvOut.push_back(argument.data());
  argvOut.push_back(nullptr);
  unsetenv("DISPLAY");
  pid_t server = 0;
  if (posix_spawn(&server, VENNICORT_EXE, &actions, nullptr, argvOut.data(), environ) != 0) return 1;
  close(output[1]);
  std::string line;
  char c;
  while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
  // http://127.0.0.1:PORT/CODE/
  const std::size_t portAt = line.rfind(':') + 1, codeAt = line.find('/', portAt) + 1;
  const auto port = static_cast<unsigned short>(std::atoi(line.c_str() + portAt));
  const std::string code = line.substr(codeAt, line.size() - codeAt - 1);
  std::printf("%d pupils, %d rounds each, at %s\n", pupils, rounds, line.c_str());

  TTimes times;
  const TClock::time_point started = TClock::now();
  std::vector<std::thread> devices;
  for (int seat = 1; seat <= pupils; ++seat) devices.emplace_back(Practise, port, code, seat, rounds, oneAddress, std::ref(times));
  for (std::thread& device : devices) device.join();
  const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
  kill(server, SIGTERM);
  int exitStatus = 0;
  waitpid(server, &exitStatus, 0);

  int kept = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    kept += entry.path().filename().string().rfind("round-", 0) == 0;
  for (const auto& [kind, values] : times.Milliseconds)
    std::printf("%-8s %6zu requests  median %6.1f ms  p95 %6.1f ms  max %6.1f ms\n", kind.c_str(), values.size(),
                Percentile(values, 0.5), Percentile(values, 0.95), Percentile(values, 1.0));
  std::printf("%.1f s in all; %d errors; %d markings, %d rounds kept; server exit %d\n", seconds, times.Errors.load(),
              times.Counted.load(), kept, WIFEXITED(exitStatus) ? WEXITSTATUS(exitStatus) : -1);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return times.Errors == 0 && kept == times.Counted ? 0 : 1;
}
