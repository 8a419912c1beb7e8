#include "HttpServer.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <algorithm>
#include <deque>
#include <map>
#include <optional>

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using TClock = std::chrono::steady_clock;

namespace {

class TSession;

// A device, by its address: its connections, its requests that wait for an answer, and
// the requests it may still send at once.
struct TDevice {
  int Connections = 0;
  int Waiting = 0;
  double Tokens = 0;
  TClock::time_point Refilled;
};

// Past this many devices, those without a connection are forgotten.
constexpr std::size_t kDevicesRemembered = 4096;
constexpr std::size_t kMaxPupilPass = 128;
constexpr std::size_t kMaxUserAgent = 512;
constexpr std::size_t kMaxContentType = 128;
// The parser's own errors: what a device sent is no HTTP request.
const beast::error_code kProtocol = http::error::bad_target;

std::string Bounded(beast::string_view text, std::size_t most) {
  return std::string(text.substr(0, std::min(text.size(), most)));
}

}  // namespace

// Everything runs on the server's one thread, but for the responses that the handler
// sends, which are posted to it.
struct THttpServer::TCore : std::enable_shared_from_this<TCore> {
  TCore(THttpLimits limits, THttpHandler handler) : Limits(limits), Handler(std::move(handler)) {}

  TDevice& Device(const std::string& address) {
    if (Devices.size() > kDevicesRemembered)
      std::erase_if(Devices, [](const auto& entry) { return entry.second.Connections == 0 && entry.second.Waiting == 0; });
    auto [found, added] = Devices.try_emplace(address);
    if (added) {
      found->second.Tokens = Limits.RequestBurst;
      found->second.Refilled = TClock::now();
    }
    return found->second;
  }

  // Whether the device may send one more request now.
  bool TakeToken(TDevice& device) {
    const TClock::time_point now = TClock::now();
    const double seconds = std::chrono::duration<double>(now - device.Refilled).count();
    device.Tokens = std::min(Limits.RequestBurst, device.Tokens + seconds * Limits.RequestsPerSecond);
    device.Refilled = now;
    if (device.Tokens < 1) return false;
    device.Tokens -= 1;
    return true;
  }

  // An address listened on, and the pause before it takes a connection again after it
  // could not take one.
  struct TListener {
    explicit TListener(tcp::acceptor acceptor) : Acceptor(std::move(acceptor)), Pause(Acceptor.get_executor()) {}
    tcp::acceptor Acceptor;
    net::steady_timer Pause;
  };
  void Accept(TListener& listener);
  void CloseAll();

  const THttpLimits Limits;
  const THttpHandler Handler;
  // Before the context, so that sessions that go with it still find them.
  std::map<std::string, TDevice> Devices;
  std::map<TSession*, std::weak_ptr<TSession>> Sessions;
  int Connections = 0;
  std::vector<unsigned short> Ports;
  net::io_context Io;
  std::deque<TListener> Listeners;
  std::optional<net::executor_work_guard<net::io_context::executor_type>> Work;
};

namespace {

using TCore = THttpServer::TCore;

void AddCommonFields(http::response<http::string_body>& response) {
  response.set(http::field::cache_control, "no-store");
  response.set("X-Content-Type-Options", "nosniff");
  response.set("X-Frame-Options", "DENY");
  response.set("Referrer-Policy", "no-referrer");
  response.set("Cross-Origin-Resource-Policy", "same-origin");
  // The page loads nothing but the program's own files and speaks to nobody else.
  response.set("Content-Security-Policy",
               "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self' data:; "
               "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");
}

class TSession : public std::enable_shared_from_this<TSession> {
 public:
  TSession(TCore& core, tcp::socket socket, std::string device)
      : FCore(core), FStream(std::move(socket)), FDevice(std::move(device)), FAnswerTimer(core.Io) {
    ++FCore.Connections;
    ++FCore.Device(FDevice).Connections;
  }
  ~TSession() {
    --FCore.Connections;
    TDevice& device = FCore.Device(FDevice);
    --device.Connections;
    if (FWaiting) --device.Waiting;
    FCore.Sessions.erase(this);
  }
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  void Start() {
    FCore.Sessions.emplace(this, weak_from_this());
    ReadHeader();
  }

  void Close() {
    beast::error_code ignored;
    FAnswerTimer.cancel();
    FStream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    FStream.close();
  }

  // The handler's answer to request `number`, on the server's thread.
  void Answered(std::uint64_t number, THttpResponse response) {
    if (!FWaiting || number != FRequestNumber) return;
    StopWaiting();
    Write(response, FParser->get().keep_alive());
  }

 private:
  void ReadHeader() {
    FParser.emplace();
    FParser->header_limit(static_cast<std::uint32_t>(FCore.Limits.HeaderBytes));
    FParser->body_limit(FCore.Limits.BodyBytes);
    FStream.expires_after(FCore.Limits.HeaderTime);
    http::async_read_header(FStream, FBuffer, *FParser,
                            [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnHeader(error); });
  }

  // A request that breaks a bound or the protocol is answered and the connection closed;
  // one that stops or times out is closed at once.
  bool Refused(beast::error_code error) {
    if (!error) return false;
    if (error == http::error::header_limit) Refuse(431);
    else if (error == http::error::body_limit) Refuse(413);
    else if (error.category() == kProtocol.category() && error != http::error::end_of_stream &&
             error != http::error::partial_message)
      Refuse(400);
    else Close();
    return true;
  }

  void OnHeader(beast::error_code error) {
    if (Refused(error)) return;
    const http::verb method = FParser->get().method();
    if (method != http::verb::get && method != http::verb::post) {
      Refuse(405);
      return;
    }
    FStream.expires_after(FCore.Limits.BodyTime);
    http::async_read(FStream, FBuffer, *FParser,
                     [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
  }

  void OnBody(beast::error_code error) {
    if (Refused(error)) return;
    TDevice& device = FCore.Device(FDevice);
    if (!FCore.TakeToken(device) || device.Waiting >= FCore.Limits.WaitingPerDevice) {
      Refuse(429);
      return;
    }
    Dispatch(device);
  }

  void Dispatch(TDevice& device) {
    const http::request<http::string_body>& message = FParser->get();
    THttpRequest request;
    request.Method = std::string(message.method_string());
    request.Target = std::string(message.target());
    request.ContentType = Bounded(message[http::field::content_type], kMaxContentType);
    request.Pupil = Bounded(message["X-Pupil"], kMaxPupilPass);
    request.UserAgent = Bounded(message[http::field::user_agent], kMaxUserAgent);
    request.Body = message.body();
    request.Peer = FDevice;
    FWaiting = true;
    ++device.Waiting;
    const std::uint64_t number = ++FRequestNumber;
    FStream.expires_never();
    FAnswerTimer.expires_after(FCore.Limits.AnswerTime);
    // The timer holds the session while the handler has its request.
    FAnswerTimer.async_wait([self = shared_from_this(), number](beast::error_code error) {
      if (!error) self->Answered(number, THttpResponse{503, "text/plain; charset=utf-8", "busy\n"});
    });
    std::weak_ptr<TCore> core = FCore.weak_from_this();
    THttpRespond respond = [core, session = weak_from_this(), number](THttpResponse response) {
      const std::shared_ptr<TCore> alive = core.lock();
      if (!alive) return;
      net::post(alive->Io, [session, number, response = std::move(response)]() mutable {
        if (auto self = session.lock()) self->Answered(number, std::move(response));
      });
    };
    FCore.Handler(std::move(request), std::move(respond));
  }

  void StopWaiting() {
    FWaiting = false;
    --FCore.Device(FDevice).Waiting;
    FAnswerTimer.cancel();
  }

  void Refuse(int status) {
    THttpResponse response{status, "text/plain; charset=utf-8", std::string(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)))) + "\n"};
    if (status == 429) response.RetryAfterSeconds = 1;
    Write(response, false);
  }

  void Write(const THttpResponse& answer, bool keepAlive) {
    auto response = std::make_shared<http::response<http::string_body>>();
    response->version(11);
    response->result(static_cast<unsigned>(answer.Status));
    response->set(http::field::content_type, answer.ContentType);
    if (!answer.Location.empty()) response->set(http::field::location, answer.Location);
    if (answer.RetryAfterSeconds > 0) response->set(http::field::retry_after, std::to_string(answer.RetryAfterSeconds));
    if (answer.Status == 405) response->set(http::field::allow, "GET, POST");
    AddCommonFields(*response);
    response->body() = answer.Body;
    response->keep_alive(keepAlive);
    response->prepare_payload();
    FStream.expires_after(FCore.Limits.WriteTime);
    http::async_write(FStream, *response,
                      [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                        if (error || !keepAlive) {
                          self->Close();
                          return;
                        }
                        self->ReadHeader();
                      });
  }

  TCore& FCore;
  beast::tcp_stream FStream;
  beast::flat_buffer FBuffer;
  std::optional<http::request_parser<http::string_body>> FParser;
  const std::string FDevice;
  // The request that the handler has, while it has one: a late answer to an earlier one
  // is dropped.
  std::uint64_t FRequestNumber = 0;
  bool FWaiting = false;
  net::steady_timer FAnswerTimer;
};

// Told at once, without reading a word of what the device sends.
void RefuseConnection(tcp::socket socket) {
  static const std::string kRefusal =
      "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  auto held = std::make_shared<tcp::socket>(std::move(socket));
  net::async_write(*held, net::buffer(kRefusal), [held](beast::error_code, std::size_t) {
    beast::error_code ignored;
    held->shutdown(tcp::socket::shutdown_both, ignored);
    held->close(ignored);
  });
}

}  // namespace

void THttpServer::TCore::Accept(TListener& listener) {
  listener.Acceptor.async_accept(Io, [this, &listener](beast::error_code error, tcp::socket socket) {
    if (error == net::error::operation_aborted || !listener.Acceptor.is_open()) return;
    if (error) {
      // Out of descriptors, say: taking the next connection at once would only fail again.
      listener.Pause.expires_after(std::chrono::milliseconds(100));
      listener.Pause.async_wait([this, &listener](beast::error_code paused) {
        if (!paused && listener.Acceptor.is_open()) Accept(listener);
      });
      return;
    }
    beast::error_code ignored;
    const tcp::endpoint peer = socket.remote_endpoint(ignored);
    const std::string device = peer.address().to_string();
    if (Connections >= Limits.Connections || Device(device).Connections >= Limits.ConnectionsPerDevice) {
      RefuseConnection(std::move(socket));
    } else {
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<TSession>(*this, std::move(socket), device)->Start();
    }
    Accept(listener);
  });
}

void THttpServer::TCore::CloseAll() {
  for (TListener& listener : Listeners) {
    beast::error_code ignored;
    listener.Acceptor.close(ignored);
    listener.Pause.cancel();
  }
  std::vector<std::shared_ptr<TSession>> open;
  for (const auto& entry : Sessions)
    if (auto session = entry.second.lock()) open.push_back(session);
  for (const auto& session : open) session->Close();
}

THttpServer::THttpServer(THttpLimits limits, THttpHandler handler)
    : FCore(std::make_shared<TCore>(limits, std::move(handler))) {}

THttpServer::~THttpServer() { Stop(); }

std::string THttpServer::Listen(const std::string& address, unsigned short port) {
  const std::string where = address + ":" + std::to_string(port);
  beast::error_code error;
  const net::ip::address ip = net::ip::make_address(address, error);
  if (error) return "\"" + address + "\" is not an IP address";
  tcp::acceptor acceptor(FCore->Io);
  const tcp::endpoint endpoint(ip, port);
  if (!acceptor.open(endpoint.protocol(), error)) acceptor.set_option(net::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
  if (error) return "cannot listen on " + where + ": " + error.message();
  FCore->Ports.push_back(acceptor.local_endpoint().port());
  FCore->Listeners.emplace_back(std::move(acceptor));
  return {};
}

std::vector<unsigned short> THttpServer::Ports() const { return FCore->Ports; }

void THttpServer::Start() {
  if (FThread.joinable()) return;
  FCore->Work.emplace(FCore->Io.get_executor());
  for (TCore::TListener& listener : FCore->Listeners) FCore->Accept(listener);
  FThread = std::thread([core = FCore] { core->Io.run(); });
}

void THttpServer::Stop() {
  if (!FThread.joinable()) return;
  net::post(FCore->Io, [core = FCore.get()] {
    core->CloseAll();
    core->Work.reset();
    core->Io.stop();
  });
  FThread.join();
}
