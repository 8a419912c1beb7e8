// The class server's memory under the heaviest load that its limits let through: every
// connection of the table, from sixty addresses, sending the largest requests allowed
// (a full head, a full body; chunked with extensions; heads far past the bound) over and
// over, while the handler holds each request for a while. The server runs in a process of
// its own, whose peak resident memory is printed for each load. `bench_http_memory
// [SECONDS]` (3 a load by default); not a test.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "HttpServer.h"

namespace {

using TClock = std::chrono::steady_clock;
constexpr int kAddresses = 60;

// The server, with the limits it ships with; its handler answers every request a quarter
// of a second after it came, so that the requests the limits let wait are all held.
[[noreturn]] void Serve(int ready) {
  std::mutex mutex;
  std::vector<THttpRespond> held;
  THttpServer server({}, [&](THttpRequest, THttpRespond respond) {
    std::lock_guard lock(mutex);
    held.push_back(std::move(respond));
  });
  if (!server.Listen("127.0.0.1", 0).empty()) std::_Exit(1);
  server.Start();
  const unsigned short port = server.Ports().front();
  if (write(ready, &port, sizeof port) != sizeof port) std::_Exit(1);
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    std::vector<THttpRespond> answering;
    {
      std::lock_guard lock(mutex);
      answering.swap(held);
    }
    for (auto& respond : answering) respond({200, "text/plain", "ok"});
  }
}

long PeakKilobytes(pid_t pid, const char* field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::string(field).size());
  return -1;
}

int Connect(unsigned short port, int address) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in own{};
  own.sin_family = AF_INET;
  own.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 16 + static_cast<unsigned>(address));
  sockaddr_in server{};
  server.sin_family = AF_INET;
  server.sin_port = htons(port);
  server.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (bind(fd, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
      connect(fd, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
    close(fd);
    return -1;
  }
  timeval wait{2, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
  return fd;
}

// One address's devices: connections that each send the request and read what comes
// back, again and again, opening a new connection where the server closed one.
void Flood(unsigned short port, int address, int connections, const std::string& request,
           TClock::time_point until, std::atomic<long>& sent, std::atomic<long>& served) {
  std::vector<int> open(static_cast<std::size_t>(connections), -1);
  char chunk[65536];
  while (TClock::now() < until) {
    for (int& fd : open) {
      if (fd < 0) fd = Connect(port, address);
      if (fd < 0) continue;
      if (send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
        close(fd);
        fd = -1;
        continue;
      }
      ++sent;
    }
    for (int& fd : open) {
      if (fd < 0) continue;
      const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
      if (n <= 0) {
        close(fd);
        fd = -1;
      } else if (std::string_view(chunk, static_cast<std::size_t>(n)).starts_with("HTTP/1.1 200")) {
        ++served;
      }
    }
  }
  for (const int fd : open)
    if (fd >= 0) close(fd);
}

std::string Repeated(const std::string& piece, std::size_t bytes) {
  std::string whole;
  while (whole.size() + piece.size() <= bytes) whole += piece;
  return whole;
}

}  // namespace

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 3;
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 1;
  const pid_t child = fork();
  if (child == 0) {
    close(pipeEnds[0]);
    Serve(pipeEnds[1]);
  }
  close(pipeEnds[1]);
  unsigned short port = 0;
  if (read(pipeEnds[0], &port, sizeof port) != sizeof port) return 1;
  std::printf("server at rest: %ld kB resident\n", PeakKilobytes(child, "VmRSS:"));

  const THttpLimits limits;
  const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
  const std::string start = "POST /x HTTP/1.1\r\n" + host;
  // A head as large as it may be: as many field lines as it may have, up to the bound.
  const std::size_t lines = limits.HeaderLines - 4;
  const std::string padding =
      Repeated("a: " + std::string((limits.HeaderBytes - start.size() - 64) / lines - 5, 'v') + "\r\n",
               limits.HeaderBytes - start.size() - 64);
  const std::string body(limits.BodyBytes, 'b');
  const std::string chunked = [&] {
    std::string chunks;
    const std::string extension = ";" + std::string(limits.ChunkExtensionBytes / 4 - 1, 'e');
    for (int i = 0; i < 4; ++i) {
      char size[32];
      std::snprintf(size, sizeof size, "%zx", body.size() / 4);
      chunks += size + extension + "\r\n" + body.substr(0, body.size() / 4) + "\r\n";
    }
    return chunks + "0\r\n\r\n";
  }();
  struct TLoad {
    const char* Name;
    std::string Request;
  };
  const TLoad loads[] = {
      {"largest head and body",
       start + padding + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body},
      {"largest chunked body with extensions",
       start + padding + "Transfer-Encoding: chunked\r\n\r\n" + chunked},
      {"heads of empty-value lines, 1 MB each", start + Repeated("a:\r\n", 1 << 20)},
      {"bodies past the bound, 1 MB each",
       start + "Content-Length: 1048576\r\n\r\n" + std::string(1 << 20, 'c')},
  };
  // Every place of the table, and more, from sixty addresses.
  const int perAddress = limits.Connections / kAddresses + 2;
  for (const TLoad& load : loads) {
    std::atomic<long> sent = 0, served = 0;
    const auto until = TClock::now() + std::chrono::seconds(seconds);
    std::vector<std::thread> addresses;
    for (int address = 0; address < kAddresses; ++address)
      addresses.emplace_back(Flood, port, address, perAddress, std::cref(load.Request), until, std::ref(sent),
                             std::ref(served));
    for (std::thread& address : addresses) address.join();
    std::printf("%-38s %6ld requests of %7zu bytes (%6ld served) from %d connections: peak %ld kB resident\n",
                load.Name, sent.load(), load.Request.size(), served.load(), kAddresses * perAddress,
                PeakKilobytes(child, "VmHWM:"));
  }
  const long peak = PeakKilobytes(child, "VmHWM:");
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  std::printf("server's peak resident memory: %.1f MB (goal: under 100 MB)\n", peak / 1024.0);
  return peak < 100 * 1024 ? 0 : 2;
}
