#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

// One request of a pupil's page, as the transport took it: whole, and within the bounds.
struct THttpRequest {
  std::string Method;
  // The path and the query, as sent.
  std::string Target;
  std::string ContentType;
  // The pupil's pass, from the X-Pupil header; empty without one.
  std::string Pupil;
  std::string UserAgent;
  std::string Body;
  // The device's address, as text.
  std::string Peer;
};

struct THttpResponse {
  THttpResponse() = default;
  THttpResponse(int status, std::string contentType, std::string body)
      : Status(status), ContentType(std::move(contentType)), Body(std::move(body)) {}

  int Status = 200;
  std::string ContentType = "application/json; charset=utf-8";
  std::string Body;
  // Where a redirect leads; empty for none.
  std::string Location;
  // How long a device may wait before it asks again (429); 0 for no such header.
  int RetryAfterSeconds = 0;
  // Who may keep the answer, and for how long: nobody, but for what never changes.
  std::string CacheControl = "no-store";
};

// Answers a request, once, from any thread, now or later.
using THttpRespond = std::function<void(THttpResponse response)>;
using THttpHandler = std::function<void(THttpRequest request, THttpRespond respond)>;

// What a device may send and hold, so that no device can take the server from the others.
struct THttpLimits {
  // The request line and its headers, and the body.
  std::size_t HeaderBytes = 8 * 1024;
  std::size_t BodyBytes = 64 * 1024;
  // To send the request line and the headers (the wait for them on a kept connection
  // too), and then the body.
  std::chrono::milliseconds HeaderTime{10'000};
  std::chrono::milliseconds BodyTime{10'000};
  // To take a response.
  std::chrono::milliseconds WriteTime{30'000};
  // For the handler to answer: past it the device is told the server is busy.
  std::chrono::milliseconds AnswerTime{30'000};
  int ConnectionsPerDevice = 16;
  // Within the descriptors that a process has by default (1024).
  int Connections = 768;
  // Requests handed to the handler and not answered yet.
  int WaitingPerDevice = 8;
  // Requests a second over a while, and at once.
  double RequestsPerSecond = 20;
  double RequestBurst = 60;
};
