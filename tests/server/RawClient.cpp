/*
 * Plays a device on a plain loopback socket, so that tests can send any bytes and see how the
 * server answers or hangs up. The socket is bound to its source address on construction and
 * connected at once or later; FSocket at -1 marks a client that can no longer be used. Response
 * and ClosedWithin both read into FPending, so bytes that one of them reads too early are kept for
 * the next Response. The free functions at the end pick a response text apart.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

std::string Lower(std::string text) {
  // The unsigned char parameter matters: tolower is undefined for the negative values that a plain
  // char may hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

}  // namespace

TRawClient::TRawClient(unsigned short port, const char* from) : TRawClient(from) { Connect(port); }

// The port stays 0, so the system picks a free one. A failed bind leaves FSocket at -1, which
// Bound() reports.
TRawClient::TRawClient(const char* from) {
  FSocket = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in own{};
  own.sin_family = AF_INET;
  inet_pton(AF_INET, from, &own.sin_addr);
  if (FSocket >= 0 && bind(FSocket, reinterpret_cast<const sockaddr*>(&own), sizeof own) != 0) {
    close(FSocket);
    FSocket = -1;
  }
}

// A failed attempt closes the socket, so it cannot be tried again. A call on a connected client
// returns false and leaves the connection as it is.
bool TRawClient::Connect(unsigned short port) {
  if (FSocket < 0 || FConnected) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  FConnected = connect(FSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  if (!FConnected) {
    close(FSocket);
    FSocket = -1;
  }
  return FConnected;
}

TRawClient::~TRawClient() {
  if (FSocket >= 0) close(FSocket);
}

bool TRawClient::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (FSocket >= 0 && sent < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would end
    // the test program. A send may take only part of the bytes, hence the loop.
    const ssize_t n = send(FSocket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return FSocket >= 0;
}

std::string TRawClient::Response(int milliseconds) {
  using namespace std::chrono;
  const auto until = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  // The length of the first whole response in FPending, or 0 while it is incomplete. With the
  // empty line found at 36 and a Content-Length of 5, it is 36 + 4 + 5 = 45. Without that header
  // the head alone counts as whole.
  const auto complete = [this]() -> std::size_t {
    const std::size_t head = FPending.find("\r\n\r\n");
    if (head == std::string::npos) return 0;
    const std::string length = HeaderOf(FPending.substr(0, head + 4), "Content-Length");
    const std::size_t whole = head + 4 + (length.empty() ? 0 : std::strtoul(length.c_str(), nullptr, 10));
    return FPending.size() >= whole ? whole : 0;
  };
  while (complete() == 0 && FSocket >= 0) {
    // Counted anew on each pass, so that a server sending in small pieces cannot stretch the time
    // limit.
    const auto left = duration_cast<std::chrono::milliseconds>(until - steady_clock::now()).count();
    if (left <= 0) break;
    pollfd ready{FSocket, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) break;
    char chunk[65536];
    const ssize_t n = recv(FSocket, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    FPending.append(chunk, static_cast<std::size_t>(n));
  }
  const std::size_t whole = complete();
  std::string response = FPending.substr(0, whole ? whole : FPending.size());
  // Bytes past this response belong to the next one and stay for the next call.
  FPending.erase(0, response.size());
  return response;
}

bool TRawClient::ClosedWithin(int milliseconds) {
  using namespace std::chrono;
  const auto until = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (FSocket >= 0) {
    const auto left = duration_cast<std::chrono::milliseconds>(until - steady_clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{FSocket, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
    char chunk[4096];
    const ssize_t n = recv(FSocket, chunk, sizeof chunk, 0);
    // Both an orderly end and a receive error count as closed.
    if (n <= 0) return true;
    FPending.append(chunk, static_cast<std::size_t>(n));
  }
  return true;
}

bool TRawClient::ResetWithin(int milliseconds) {
  // Asking for no event waits for an error or the connection's end alone.
  pollfd ended{FSocket, 0, 0};
  if (FSocket < 0 || poll(&ended, 1, milliseconds) <= 0) return false;
  int error = 0;
  socklen_t size = sizeof error;
  // An orderly close leaves the error at 0 and so is not taken for a reset. Reading SO_ERROR also
  // clears it.
  getsockopt(FSocket, SOL_SOCKET, SO_ERROR, &error, &size);
  // A reset after the server's end of sending shows as a broken pipe.
  return error == ECONNRESET || error == EPIPE;
}

int StatusOf(const std::string& response) {
  // "HTTP/1.1 " takes nine characters and the status three, so twelve is the least that can hold
  // one.
  if (response.rfind("HTTP/1.", 0) != 0 || response.size() < 12) return 0;
  return std::atoi(response.c_str() + 9);
}

// Lowering keeps every byte's position, so an offset found in `head` also fits `response`, from
// which the value is taken in its own case. The line break in front of the key stops "Length" from
// matching inside "Content-Length". The first of several equal headers wins.
std::string HeaderOf(const std::string& response, const std::string& name) {
  const std::string head = Lower(response.substr(0, response.find("\r\n\r\n")));
  const std::string key = "\r\n" + Lower(name) + ":";
  const std::size_t at = head.find(key);
  if (at == std::string::npos) return {};
  const std::size_t from = response.find_first_not_of(' ', at + key.size());
  return response.substr(from, response.find("\r\n", from) - from);
}

std::string BodyOf(const std::string& response) {
  const std::size_t head = response.find("\r\n\r\n");
  return head == std::string::npos ? std::string() : response.substr(head + 4);
}
