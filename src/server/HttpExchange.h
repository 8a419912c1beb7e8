#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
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

  // How the answer may travel (Delivered, in Compression.h): the Accept-Encoding and
  // If-None-Match headers as sent, bounded; empty without them.
  std::string AcceptEncoding;
  std::string IfNoneMatch;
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

  // How it travels (Delivered, in Compression.h); each an empty value for no such header.
  // The body's coding ("br", "gzip"), and the request header that chose it.
  std::string ContentEncoding;
  std::string Vary;
  // A strong validator of the body, quoted: a browser that holds it asks with
  // If-None-Match and is answered 304.
  std::string ETag;
  // Who may keep the answer, and for how long: nobody, but the page's own files (kept and
  // asked after) and the pictures (which never change).
  std::string CacheControl = "no-store";
};

// Answers a request, once, from any thread, now or later.
using THttpRespond = std::function<void(THttpResponse response)>;
using THttpHandler = std::function<void(THttpRequest request, THttpRespond respond)>;
// Whether a pass is one that the class gave and still holds: called on the server's thread.
using THttpPassCheck = std::function<bool(std::string_view pass)>;

// What one holder of connections may hold and send: a joined page, by its pass, or an
// address, for whatever comes from it without a pass that the class knows.
struct THttpBounds {
  int Connections = 0;
  // Requests handed to the handler and not answered yet.
  int Waiting = 0;
  // Requests a second over a while, and at once.
  double RequestsPerSecond = 0;
  double RequestBurst = 0;
};

// What a device may send and hold, so that no device can take the server from the others.
struct THttpLimits {
  // The request line and its field lines, counted whatever they hold; and the body.
  std::size_t HeaderBytes = 8 * 1024;
  std::size_t BodyBytes = 64 * 1024;
  // The field lines of a head: the parser keeps a record for each, far larger than a short
  // line. A browser sends about twenty.
  std::size_t HeaderLines = 100;
  // The extensions of a chunked body's chunks, all together: a browser sends none.
  std::size_t ChunkExtensionBytes = 256;
  // To send the request line and the fields (from their first byte), and then the body.
  std::chrono::milliseconds HeaderTime{10'000};
  std::chrono::milliseconds BodyTime{10'000};
  // A kept connection waits this long for its next request: a pupil thinks, then marks on
  // the same connection.
  std::chrono::milliseconds IdleTime{75'000};
  // To take a response.
  std::chrono::milliseconds WriteTime{30'000};
  // For the handler to answer: past it the device is told the server is busy.
  std::chrono::milliseconds AnswerTime{30'000};
  // Within the descriptors that a process has by default (1024). When they are all taken,
  // the connections that hold the most and send the least make room.
  int Connections = 768;
  // One pupil's page: its wait and a request, again after a reload, and what a dropped
  // Wi-Fi leaves behind until it times out.
  THttpBounds PerPass{8, 8, 10, 40};
  // Fifty pages behind one address (a NAT, a proxy) joining at once: their files, their
  // joins and their waits.
  THttpBounds PerAddress{200, 128, 100, 400};
};
