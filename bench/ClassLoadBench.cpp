// A class of pupils on the loopback at once, each doing rounds as fast as the server
// answers: a join, then a marking and the next round, again and again, each picture that the
// device has not yet fetched once as the page does, accepting gzip as Chromium does on a
// school's network. Prints the response times (median and 95th percentile, by request kind),
// the servers' CPU per request, and checks that every marked round was kept exactly once in
// the class folder. Not a test.
//
//   bench_class_load [PUPILS] [ROUNDS] [one]   (40 and 30 by default; "one": the whole class
//     from one address, as behind a NAT)
//   bench_class_load PUPILS ROUNDS classes N    N classes at once, a server each, every pupil
//     keeping a class's own pace: joined within 10 s, then a mark within 2 s of the
//     teacher's "now mark" every 15 s, and the next round 6 to 12 s after it.
//
// SERVER_CPUS (e.g. "0,1") keeps the servers on those CPUs and the pupils off them.
#include <arpa/inet.h>
#include <sched.h>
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
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "Decoded.h"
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
      : FPort(port), FNumber(number), FHost("Host: 127.0.0.1:" + std::to_string(port) + "\r\n") {
    Open();
  }
  // A new connection, as a browser opens one when the server has closed the last.
  void Open() {
    if (FSocket >= 0) close(FSocket);
    FPending.clear();
    FSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in own{};
    own.sin_family = AF_INET;
    own.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + static_cast<unsigned>(FNumber));
    if (bind(FSocket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
      close(FSocket);
      FSocket = -1;
      return;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(FPort);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      close(FSocket);
      FSocket = -1;
    }
  }
  ~TDevice() {
    if (FSocket >= 0) close(FSocket);
  }
  // The status and the body; 0 when the connection failed.
  std::pair<int, std::string> Ask(const std::string& method, const std::string& path, const std::string& pass,
                                  const std::string& body) {
    std::string request = method + " " + path + " HTTP/1.1\r\n" + FHost +
                          "User-Agent: Bench/1.0 (CrOS)\r\nAccept-Encoding: gzip, deflate\r\n";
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
    int status = std::atoi(FPending.c_str() + 9);
    const std::string heads = FPending.substr(0, head);
    const std::size_t codingAt = heads.find("Content-Encoding: ");
    const std::string coding =
        codingAt == std::string::npos ? "" : heads.substr(codingAt + 18, heads.find("\r\n", codingAt) - codingAt - 18);
    const auto decoded = Decoded(FPending.substr(head + 4, length), coding);
    FPending.erase(0, head + 4 + length);
    if (!decoded) status = 0;
    return {status, decoded.value_or("")};
  }

 private:
  bool Read() {
    char chunk[1 << 16];
    const ssize_t n = recv(FSocket, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    FPending.append(chunk, static_cast<std::size_t>(n));
    return true;
  }
  unsigned short FPort;
  int FNumber;
  int FSocket = -1;
  const std::string FHost;
  std::string FPending;
};

struct TTimes {
  std::mutex Mutex;
  std::map<std::string, std::vector<double>> Milliseconds;
  std::atomic<int> Errors = 0;
  std::atomic<int> Counted = 0;
  std::atomic<int> Requests = 0;
  std::atomic<int> Waited = 0;
  void Add(const std::string& kind, TClock::time_point since) {
    const double ms = std::chrono::duration<double, std::milli>(TClock::now() - since).count();
    std::lock_guard lock(Mutex);
    Milliseconds[kind].push_back(ms);
    Milliseconds["all"].push_back(ms);
  }
};

// When a class's pupils act: at once, or at a class's own pace from `starts`.
struct TPace {
  bool Paced = false;
  TClock::time_point Starts;
};

// A pupil's rounds: answers written or set for every question, so that each marking counts.
void Practise(unsigned short port, const std::string& code, int seat, int rounds, bool oneAddress, TPace pace,
              TTimes& times) {
  TDevice device(port, oneAddress ? 0 : seat);
  std::set<std::string> pictures;
  std::mt19937 random(static_cast<unsigned>(seat) * 7919u + port);
  const std::string base = "/" + code + "/";
  // Past a device's bounds (as fast as answered is faster than a child): asked again as the
  // page does, on a new connection (a refusal closes its own), the wait counted in the time.
  const auto asked = [&](const std::string& method, const std::string& path, const std::string& pass,
                         const std::string& body) {
    ++times.Requests;
    auto answer = device.Ask(method, path, pass, body);
    while (answer.first == 429) {
      ++times.Waited;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      device.Open();
      ++times.Requests;
      answer = device.Ask(method, path, pass, body);
    }
    return answer;
  };
  // The answer's pictures that this device has not yet, as the page fetches them.
  const auto fetchPictures = [&](const TJson& shown, const std::string& pass) {
    std::vector<const TJson*> named;
    if (const TJson* gauges = shown.Find("gauges"); gauges && gauges->Array())
      for (const TJson& gauge : *gauges->Array()) named.push_back(&gauge);
    if (const TJson* graph = shown.Find("graph")) named.push_back(graph);
    for (const TJson* one : named) {
      const TJson* picture = one->Find("picture");
      if (!picture || !picture->String() || !pictures.insert(*picture->String()).second) continue;
      const auto start = TClock::now();
      if (asked("GET", base + *picture->String(), pass, "").first != 200) ++times.Errors;
      times.Add("picture", start);
    }
  };
  const auto ask = [&](const char* kind, const std::string& method, const std::string& path, const std::string& pass,
                       const std::string& body) {
    const auto start = TClock::now();
    auto answer = asked(method, base + "api/" + path, pass, body);
    times.Add(kind, start);
    return answer;
  };
  // A class comes in over the first 10 s, before the teacher says "now mark".
  if (pace.Paced) std::this_thread::sleep_until(pace.Starts - std::chrono::seconds(12) + std::chrono::milliseconds(random() % 10000));
  auto [status, body] = ask("join", "POST", "join", "", "{\"seat\":" + std::to_string(seat) + "}");
  const auto parsed = TJson::Parse(body);
  if (status != 200 || !parsed || !parsed->Find("pass")) {
    ++times.Errors;
    return;
  }
  const std::string pass = *parsed->Find("pass")->String();
  std::tie(status, body) = ask("sitting", "GET", "sitting", pass, "");
  for (int round = 0; round < rounds && status == 200; ++round) {
    // The round as shown whole (the next round's answer); a mark answers with what it changed.
    const auto sitting = TJson::Parse(body);
    if (!sitting) break;
    fetchPictures(*sitting, pass);
    const long long step = *sitting->Find("step")->Integer();
    const auto burst = pace.Starts + round * std::chrono::seconds(15);
    if (pace.Paced) std::this_thread::sleep_until(burst + std::chrono::milliseconds(random() % 2000));
    std::tie(status, body) =
        ask("mark", "POST", "mark", pass, "{\"step\":" + std::to_string(step) + ",\"responses\":" + PupilAnswers(*sitting) + "}");
    if (status != 200) break;
    ++times.Counted;
    if (const auto marks = TJson::Parse(body)) fetchPictures(*marks, pass);
    if (pace.Paced) std::this_thread::sleep_until(burst + std::chrono::milliseconds(6000 + random() % 6000));
    std::tie(status, body) = ask("next", "POST", "next", pass, "{\"step\":" + std::to_string(step + 1) + "}");
  }
  if (status != 200) ++times.Errors;
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())))];
}

// CPUs named as "0,1"; none when unset.
cpu_set_t CpusOf(const char* text) {
  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  std::istringstream list(text ? text : "");
  std::string cpu;
  while (std::getline(list, cpu, ',')) CPU_SET(std::atoi(cpu.c_str()), &cpus);
  return cpus;
}

// A process's CPU time so far, in milliseconds.
double CpuOf(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i)
    if (i >= 14) ticks += std::atof(field.c_str());
  return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// One class's server, serving from a folder of its own.
struct TClassServer {
  std::filesystem::path Folder;
  pid_t Pid = 0;
  unsigned short Port = 0;
  std::string Code;
  std::string Address;
};

std::optional<TClassServer> StartClass(int pupils, const cpu_set_t* cpus) {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-class-XXXXXX";
  if (!mkdtemp(pattern.data())) return std::nullopt;
  TClassServer server;
  server.Folder = pattern;
  {
    std::ofstream names(server.Folder / "なまえ.txt");
    for (int seat = 1; seat <= pupils; ++seat) names << "せいと " << seat << "\n";
  }
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const std::string folderText = server.Folder.string();
  std::vector<std::string> arguments{VENNICORT_EXE, "--serve", "--listen", "127.0.0.1:0", "--class-folder", folderText};
  std::vector<char*> argvOut;
  for (std::string& argument : arguments) argvOut.push_back(argument.data());
  argvOut.push_back(nullptr);
  // What the server keeps of its class stays in the class's folder, never in the user's data.
  std::vector<std::string> environment{"XDG_DATA_HOME=" + (server.Folder / "own").string()};
  for (char** variable = environ; *variable; ++variable)
    if (std::string_view(*variable).rfind("XDG_DATA_HOME=", 0) != 0) environment.emplace_back(*variable);
  std::vector<char*> envOut;
  for (std::string& variable : environment) envOut.push_back(variable.data());
  envOut.push_back(nullptr);
  const bool spawned = posix_spawn(&server.Pid, VENNICORT_EXE, &actions, nullptr, argvOut.data(), envOut.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(output[1]);
  if (!spawned) {
    close(output[0]);
    return std::nullopt;
  }
  if (cpus) sched_setaffinity(server.Pid, sizeof *cpus, cpus);
  std::string line;
  char c;
  while (read(output[0], &c, 1) == 1 && c != '\n') line += c;
  close(output[0]);
  // http://127.0.0.1:PORT/CODE/
  const std::size_t portAt = line.rfind(':') + 1, codeAt = line.find('/', portAt) + 1;
  server.Port = static_cast<unsigned short>(std::atoi(line.c_str() + portAt));
  server.Code = line.substr(codeAt, line.size() - codeAt - 1);
  server.Address = line;
  return server;
}

}  // namespace

int main(int argc, char** argv) {
  const int pupils = argc > 1 ? std::atoi(argv[1]) : 40;
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 30;
  const bool oneAddress = argc > 3 && std::string(argv[3]) == "one";
  const bool paced = argc > 4 && std::string(argv[3]) == "classes";
  const int classCount = paced ? std::max(1, std::atoi(argv[4])) : 1;
  unsetenv("DISPLAY");
  const char* serverCpus = std::getenv("SERVER_CPUS");
  const cpu_set_t cpus = CpusOf(serverCpus);
  if (serverCpus) {
    // The pupils on the other CPUs, so that only the servers share theirs.
    cpu_set_t others;
    CPU_ZERO(&others);
    for (int cpu = 0; cpu < static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN)); ++cpu)
      if (!CPU_ISSET(cpu, &cpus)) CPU_SET(cpu, &others);
    sched_setaffinity(0, sizeof others, &others);
  }
  std::vector<TClassServer> classes;
  for (int n = 0; n < classCount; ++n) {
    const auto started = StartClass(pupils, serverCpus ? &cpus : nullptr);
    if (!started) return 1;
    classes.push_back(*started);
  }
  std::printf("%d class%s of %d pupils, %d rounds each%s%s%s\n", classCount, classCount == 1 ? "" : "es", pupils, rounds,
              paced ? ", a mark within 2 s every 15 s" : ", as fast as answered", serverCpus ? ", servers on CPUs " : "",
              serverCpus ? serverCpus : "");

  TTimes times;
  double cpuBefore = 0;
  for (const TClassServer& one : classes) cpuBefore += CpuOf(one.Pid);
  const TClock::time_point started = TClock::now();
  const TPace pace{paced, started + std::chrono::seconds(12)};
  std::vector<std::thread> devices;
  for (const TClassServer& one : classes)
    for (int seat = 1; seat <= pupils; ++seat)
      devices.emplace_back(Practise, one.Port, one.Code, seat, rounds, oneAddress, pace, std::ref(times));
  for (std::thread& device : devices) device.join();
  const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
  double cpu = -cpuBefore;
  for (const TClassServer& one : classes) cpu += CpuOf(one.Pid);

  int kept = 0;
  bool exitedWell = true;
  for (const TClassServer& one : classes) {
    kill(one.Pid, SIGTERM);
    int exitStatus = 0;
    waitpid(one.Pid, &exitStatus, 0);
    exitedWell = exitedWell && WIFEXITED(exitStatus) && WEXITSTATUS(exitStatus) == 0;
    for (const auto& entry : std::filesystem::directory_iterator(one.Folder))
      kept += entry.path().filename().string().rfind("round-", 0) == 0 && !entry.is_directory();
    std::error_code ignored;
    std::filesystem::remove_all(one.Folder, ignored);
  }
  for (const auto& [kind, values] : times.Milliseconds)
    std::printf("%-8s %6zu requests  median %6.1f ms  p95 %6.1f ms  max %6.1f ms\n", kind.c_str(), values.size(),
                Percentile(values, 0.5), Percentile(values, 0.95), Percentile(values, 1.0));
  const int requests = times.Requests;
  std::printf("%.1f s in all; servers' CPU %.2f ms a request; %d told to wait; %d errors; %d markings, %d rounds kept; "
              "servers %s\n",
              seconds, requests > 0 ? cpu / requests : 0.0, times.Waited.load(), times.Errors.load(),
              times.Counted.load(), kept, exitedWell ? "exited 0" : "failed");
  return times.Errors == 0 && kept == times.Counted && exitedWell ? 0 : 1;
}
