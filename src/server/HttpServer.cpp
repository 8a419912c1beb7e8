#include "HttpServer.h"

#include <algorithm>
#include <array>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <deque>
#include <map>
#include <optional>

#include "LanAddresses.h"
#include "RequestFraming.h"
#include "RequestOrigin.h"

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

namespace {

class TSession;

// Whom connections count for: a pass that the class knows, or an address, for whatever
// comes from it without one. Its connections, its requests that wait for an answer, and the
// requests it may still send at once.
struct THolder {
  const THttpBounds* Bounds = nullptr;
  int Connections = 0;
  int Waiting = 0;
  double Tokens = 0;
  TClock::time_point Refilled;
};

// Past this many holders, those without a connection are forgotten.
constexpr std::size_t kHoldersRemembered = 4096;
constexpr std::size_t kMaxPupilPass = 128;
constexpr std::size_t kMaxUserAgent = 512;
// A browser's Accept-Encoding, and the entity tags that a reload asks after.
constexpr std::size_t kMaxAcceptEncoding = 256;
constexpr std::size_t kMaxEntityTags = 512;
constexpr std::size_t kMaxContentType = 128;
// Read at a time while a head comes; what comes after the head stays for the body.
constexpr std::size_t kReadChunk = 4096;
// After a refusal, what the device still sends is read and dropped for so long, so that the
// device reads the refusal rather than a reset.
constexpr auto kLingerTime = 2s;
constexpr std::size_t kLingerBytes = 1 << 20;
// Connections refused for want of room, each told so; past this many at once, closed untold.
constexpr int kRefusingAtOnce = 64;

std::string Bounded(beast::string_view text, std::size_t most) {
  return std::string(text.substr(0, std::min(text.size(), most)));
}

// An IPv4 address as itself, also where an IPv6 socket shows it mapped.
net::ip::address Plain(const net::ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) return address.to_v6().to_v4();
  return address;
}

bool IsInterfaceAddress(const net::ip::address& address) {
  for (const std::string& text : InterfaceAddresses()) {
    beast::error_code error;
    const net::ip::address listed = net::ip::make_address(text, error);
    if (!error && Plain(listed) == address) return true;
  }
  return false;
}

// Sends nothing more, reads and drops what the device still sends, for a while, and closes.
class TLinger : public std::enable_shared_from_this<TLinger> {
 public:
  // `owner` stands while it lingers.
  static void Start(beast::tcp_stream& stream, std::shared_ptr<void> owner) {
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_send, ignored);
    stream.expires_after(kLingerTime);
    std::make_shared<TLinger>(stream, std::move(owner))->Drain();
  }
  TLinger(beast::tcp_stream& stream, std::shared_ptr<void> owner)
      : FStream(stream), FOwner(std::move(owner)) {}

 private:
  void Drain() {
    FStream.async_read_some(net::buffer(FScratch),
                            [self = shared_from_this()](beast::error_code error, std::size_t n) {
                              self->FDrained += n;
                              if (error || self->FDrained > kLingerBytes) return self->FStream.close();
                              self->Drain();
                            });
  }
  beast::tcp_stream& FStream;
  std::shared_ptr<void> FOwner;
  std::array<char, 4096> FScratch{};
  std::size_t FDrained = 0;
};

}  // namespace

// Everything runs on the server's one thread, but for the responses that the handler
// sends, which are posted to it.
struct THttpServer::TCore : std::enable_shared_from_this<TCore> {
  TCore(THttpLimits limits, THttpHandler handler, THttpPassCheck passIsKnown)
      : Limits(limits), Handler(std::move(handler)), PassIsKnown(std::move(passIsKnown)) {}

  THolder& Holder(const std::string& key, const THttpBounds& bounds) {
    if (Holders.size() > kHoldersRemembered)
      std::erase_if(Holders, [](const auto& entry) {
        return entry.second.Connections == 0 && entry.second.Waiting == 0;
      });
    auto [found, added] = Holders.try_emplace(key);
    if (added) {
      found->second.Bounds = &bounds;
      found->second.Tokens = bounds.RequestBurst;
      found->second.Refilled = TClock::now();
    }
    return found->second;
  }
  THolder& AddressHolder(const std::string& address) {
    return Holder("address " + address, Limits.PerAddress);
  }
  THolder& PassHolder(const std::string& pass) { return Holder("pass " + pass, Limits.PerPass); }

  // Whether the holder may send one more request now.
  bool TakeToken(THolder& holder) {
    const TClock::time_point now = TClock::now();
    const double seconds = std::chrono::duration<double>(now - holder.Refilled).count();
    holder.Tokens =
        std::min(holder.Bounds->RequestBurst, holder.Tokens + seconds * holder.Bounds->RequestsPerSecond);
    holder.Refilled = now;
    if (holder.Tokens < 1) return false;
    holder.Tokens -= 1;
    return true;
  }

  // Closes a connection to make room, in `within` or anywhere, but never `spared`: one
  // that is closing already, else one of the holder that holds the most, the one that has
  // sent a whole request the longest ago. Never one whose request is being answered.
  // Whether there was one.
  bool MakeRoom(const THolder* within, const TSession* spared = nullptr);

  // An address listened on, and the pause before it takes a connection again after it
  // could not take one.
  struct TListener {
    explicit TListener(tcp::acceptor acceptor)
        : Acceptor(std::move(acceptor)),
          Address(Plain(Acceptor.local_endpoint().address())),
          Port(Acceptor.local_endpoint().port()),
          Pause(Acceptor.get_executor()) {}
    tcp::acceptor Acceptor;
    const net::ip::address Address;
    const unsigned short Port;
    net::steady_timer Pause;
  };
  void Accept(TListener& listener);
  void RefuseConnection(tcp::socket socket);
  void CloseAll();

  const THttpLimits Limits;
  const THttpHandler Handler;
  const THttpPassCheck PassIsKnown;
  // Before the context, so that sessions that go with it still find them.
  std::map<std::string, THolder> Holders;
  std::map<TSession*, std::weak_ptr<TSession>> Sessions;
  int Connections = 0;
  int Refusing = 0;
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

std::vector<std::string_view> FieldLines(const http::request<http::string_body>& message, http::field field) {
  std::vector<std::string_view> lines;
  for (auto [line, end] = message.equal_range(field); line != end; ++line)
    lines.emplace_back(line->value().data(), line->value().size());
  return lines;
}

class TSession : public std::enable_shared_from_this<TSession> {
 public:
  TSession(TCore& core, tcp::socket socket, const TCore::TListener& listener, std::string address)
      : FCore(core),
        FStream(std::move(socket)),
        FBuffer(core.Limits.HeaderBytes + kReadChunk),
        FListener(listener),
        FAddress(std::move(address)),
        FHolder(&core.AddressHolder(FAddress)),
        FProgress(TClock::now()),
        FAnswerTimer(core.Io) {
    beast::error_code ignored;
    FLocal = Plain(FStream.socket().local_endpoint(ignored).address());
    ++FCore.Connections;
    ++FHolder->Connections;
    FOnChunkHeader = [this](std::uint64_t, beast::string_view extensions, beast::error_code& error) {
      FExtensionBytes += extensions.size();
      if (FExtensionBytes > FCore.Limits.ChunkExtensionBytes) error = http::error::bad_chunk_extension;
    };
  }
  ~TSession() {
    Leave();
    FCore.Sessions.erase(this);
  }
  TSession(const TSession&) = delete;
  TSession& operator=(const TSession&) = delete;

  void Start() {
    FCore.Sessions.emplace(this, weak_from_this());
    AwaitRequest(FCore.Limits.HeaderTime);
  }

  void Close() {
    beast::error_code ignored;
    FAnswerTimer.cancel();
    FStream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    FStream.close();
    Leave();
  }

  // Whether it may be closed to make room: it is not being answered.
  bool Sheddable() const { return FCounted && FStage != TStage::Waiting && FStage != TStage::Writing; }
  bool Lingering() const { return FStage == TStage::Lingering; }
  const THolder* Holder() const { return FHolder; }
  // When it last sent a whole request, or opened.
  TClock::time_point Progress() const { return FProgress; }

  // The handler's answer to request `number`, on the server's thread.
  void Answered(std::uint64_t number, THttpResponse response) {
    if (!FWaiting || number != FRequestNumber) return;
    StopWaiting();
    Write(response, FParser->get().keep_alive());
  }

 private:
  enum class TStage { Idle, Head, Body, Waiting, Writing, Lingering };

  // Gives up its place in the table and its holder's, once.
  void Leave() {
    if (!FCounted) return;
    FCounted = false;
    --FCore.Connections;
    --FHolder->Connections;
    if (FWaiting) --FHolder->Waiting;
    FWaiting = false;
  }

  // Waits `idle` for the next request's first byte; from it, the head has its own time.
  void AwaitRequest(std::chrono::milliseconds idle) {
    FStage = TStage::Idle;
    FParser.emplace();
    FParser->header_limit(static_cast<std::uint32_t>(FCore.Limits.HeaderBytes));
    FParser->body_limit(FCore.Limits.BodyBytes);
    FParser->on_chunk_header(FOnChunkHeader);
    FExtensionBytes = 0;
    FSearched = 0;
    FLines = 0;
    if (FBuffer.size() > 0) return ReadHead();
    FStream.expires_after(idle);
    FStream.async_read_some(FBuffer.prepare(kReadChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t n) {
                              self->FBuffer.commit(n);
                              if (error) return self->Close();
                              self->ReadHead();
                            });
  }

  // The head is counted here, every line whatever it holds, rather than by the parser.
  void ReadHead() {
    if (FStage != TStage::Head) {
      FStage = TStage::Head;
      FStream.expires_after(FCore.Limits.HeaderTime);
    }
    const std::string_view received(static_cast<const char*>(FBuffer.data().data()), FBuffer.size());
    const std::size_t length = HeadLength(received, FSearched);
    const std::size_t end = length > 0 ? length : received.size();
    FLines +=
        static_cast<std::size_t>(std::count(received.begin() + FSearched, received.begin() + end, '\n'));
    FSearched = received.size();
    const std::size_t bound = FCore.Limits.HeaderBytes;
    // The request line and the empty line are lines too.
    if (length > bound || (length == 0 && received.size() >= bound) || FLines > FCore.Limits.HeaderLines + 2)
      return Refuse(431);
    if (length > 0) return OnHead(length);
    FStream.async_read_some(FBuffer.prepare(kReadChunk),
                            [self = shared_from_this()](beast::error_code error, std::size_t n) {
                              self->FBuffer.commit(n);
                              if (error) return self->Close();
                              self->ReadHead();
                            });
  }

  // A request that breaks a bound or the protocol is answered and the connection closed;
  // one that stops or times out is closed at once.
  bool Refused(beast::error_code error) {
    if (!error) return false;
    if (error == http::error::header_limit) Refuse(431);
    else if (error == http::error::body_limit) Refuse(413);
    else if (error.category() == beast::error_code(http::error::bad_target).category() &&
             error != http::error::end_of_stream && error != http::error::partial_message)
      Refuse(400);
    else Close();
    return true;
  }

  void OnHead(std::size_t length) {
    beast::error_code error;
    const std::size_t used = FParser->put(net::buffer(FBuffer.data().data(), length), error);
    FBuffer.consume(length);
    if (!error && (used != length || !FParser->is_header_done())) error = http::error::bad_target;
    if (Refused(error)) return;
    const http::request<http::string_body>& message = FParser->get();
    const http::verb method = message.method();
    if (method != http::verb::get && method != http::verb::post) return Refuse(405);
    const int framing =
        TransferCodingRefusal(FieldLines(message, http::field::transfer_encoding), message.version() < 11);
    if (framing != 0) return Refuse(framing);
    const auto own = [this](const net::ip::address& address) {
      const net::ip::address plain = Plain(address);
      if (!FListener.Address.is_unspecified()) return plain == FListener.Address;
      return plain == FLocal || IsInterfaceAddress(plain);
    };
    const int origin =
        OriginRefusal({std::string_view(message.method_string().data(), message.method_string().size()),
                       FieldLines(message, http::field::host), FieldLines(message, http::field::origin),
                       std::string_view(message["Sec-Fetch-Site"].data(), message["Sec-Fetch-Site"].size())},
                      {FListener.Port, own});
    if (origin != 0) return Refuse(origin);
    if (!CountFor(Bounded(message["X-Pupil"], kMaxPupilPass))) return Refuse(429);
    FStage = TStage::Body;
    FStream.expires_after(FCore.Limits.BodyTime);
    http::async_read(
        FStream, FBuffer, *FParser,
        [self = shared_from_this()](beast::error_code error, std::size_t) { self->OnBody(error); });
  }

  // Counts the connection for the pass when the class knows it, else for the address,
  // making room in the holder when it is full; whether there was room.
  bool CountFor(const std::string& pass) {
    const bool known = !pass.empty() && FCore.PassIsKnown && FCore.PassIsKnown(pass);
    THolder& holder = known ? FCore.PassHolder(pass) : FCore.AddressHolder(FAddress);
    if (&holder == FHolder) return true;
    if (holder.Connections >= holder.Bounds->Connections && !FCore.MakeRoom(&holder, this)) return false;
    --FHolder->Connections;
    FHolder = &holder;
    ++FHolder->Connections;
    return true;
  }

  void OnBody(beast::error_code error) {
    if (Refused(error)) return;
    FProgress = TClock::now();
    if (!FCore.TakeToken(*FHolder) || FHolder->Waiting >= FHolder->Bounds->Waiting) return Refuse(429);
    Dispatch();
  }

  void Dispatch() {
    http::request<http::string_body>& message = FParser->get();
    THttpRequest request;
    request.Method = std::string(message.method_string());
    request.Target = std::string(message.target());
    request.ContentType = Bounded(message[http::field::content_type], kMaxContentType);
    request.Pupil = Bounded(message["X-Pupil"], kMaxPupilPass);
    request.UserAgent = Bounded(message[http::field::user_agent], kMaxUserAgent);
    request.AcceptEncoding = Bounded(message[http::field::accept_encoding], kMaxAcceptEncoding);
    request.IfNoneMatch = Bounded(message[http::field::if_none_match], kMaxEntityTags);
    request.Body = std::move(message.body());
    request.Peer = FAddress;
    FStage = TStage::Waiting;
    FWaiting = true;
    ++FHolder->Waiting;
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
    --FHolder->Waiting;
    FAnswerTimer.cancel();
  }

  void Refuse(int status) {
    THttpResponse response{
        status, "text/plain; charset=utf-8",
        std::string(http::obsolete_reason(http::int_to_status(static_cast<unsigned>(status)))) + "\n"};
    if (status == 429) response.RetryAfterSeconds = 1;
    Write(response, false);
  }

  void Write(const THttpResponse& answer, bool keepAlive) {
    FStage = TStage::Writing;
    auto response = std::make_shared<http::response<http::string_body>>();
    response->version(11);
    response->result(static_cast<unsigned>(answer.Status));
    response->set(http::field::content_type, answer.ContentType);
    if (!answer.Location.empty()) response->set(http::field::location, answer.Location);
    if (answer.RetryAfterSeconds > 0)
      response->set(http::field::retry_after, std::to_string(answer.RetryAfterSeconds));
    if (answer.Status == 405) response->set(http::field::allow, "GET, POST");
    AddCommonFields(*response);
    if (!answer.CacheControl.empty()) response->set(http::field::cache_control, answer.CacheControl);
    if (!answer.ContentEncoding.empty()) response->set(http::field::content_encoding, answer.ContentEncoding);
    if (!answer.Vary.empty()) response->set(http::field::vary, answer.Vary);
    if (!answer.ETag.empty()) response->set(http::field::etag, answer.ETag);
    response->body() = answer.Body;
    response->keep_alive(keepAlive);
    response->prepare_payload();
    FStream.expires_after(FCore.Limits.WriteTime);
    http::async_write(FStream, *response,
                      [self = shared_from_this(), response, keepAlive](beast::error_code error, std::size_t) {
                        if (error) return self->Close();
                        if (!keepAlive) return self->Linger();
                        self->AwaitRequest(self->FCore.Limits.IdleTime);
                      });
  }

  void Linger() {
    FStage = TStage::Lingering;
    FBuffer.clear();
    TLinger::Start(FStream, shared_from_this());
  }

  TCore& FCore;
  beast::tcp_stream FStream;
  beast::flat_buffer FBuffer;
  std::optional<http::request_parser<http::string_body>> FParser;
  std::function<void(std::uint64_t, beast::string_view, beast::error_code&)> FOnChunkHeader;
  std::size_t FExtensionBytes = 0;
  // How much of the buffer the search for the head's end has seen.
  std::size_t FSearched = 0;
  std::size_t FLines = 0;
  const TCore::TListener& FListener;
  net::ip::address FLocal;
  const std::string FAddress;
  THolder* FHolder;
  bool FCounted = true;
  TStage FStage = TStage::Idle;
  TClock::time_point FProgress;
  // The request that the handler has, while it has one: a late answer to an earlier one
  // is dropped.
  std::uint64_t FRequestNumber = 0;
  bool FWaiting = false;
  net::steady_timer FAnswerTimer;
};

// A connection refused before a word of it is read, and the count of those being told.
struct TRefused {
  TRefused(TCore& core, tcp::socket socket) : Core(core), Stream(std::move(socket)) { ++Core.Refusing; }
  ~TRefused() { --Core.Refusing; }
  TRefused(const TRefused&) = delete;
  TRefused& operator=(const TRefused&) = delete;
  TCore& Core;
  beast::tcp_stream Stream;
};

}  // namespace

bool THttpServer::TCore::MakeRoom(const THolder* within, const TSession* spared) {
  TSession* room = nullptr;
  const auto before = [within](const TSession& one, const TSession& other) {
    if (one.Lingering() != other.Lingering()) return one.Lingering();
    if (!within && one.Holder()->Connections != other.Holder()->Connections)
      return one.Holder()->Connections > other.Holder()->Connections;
    return one.Progress() < other.Progress();
  };
  for (const auto& entry : Sessions) {
    TSession* session = entry.first;
    if (session == spared || !session->Sheddable() || (within && session->Holder() != within)) continue;
    if (!room || before(*session, *room)) room = session;
  }
  if (room) room->Close();
  return room != nullptr;
}

void THttpServer::TCore::RefuseConnection(tcp::socket socket) {
  if (Refusing >= kRefusingAtOnce) return;
  static const std::string kRefusal =
      "HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  auto refused = std::make_shared<TRefused>(*this, std::move(socket));
  refused->Stream.expires_after(kLingerTime);
  net::async_write(refused->Stream, net::buffer(kRefusal), [refused](beast::error_code error, std::size_t) {
    if (error) return refused->Stream.close();
    TLinger::Start(refused->Stream, refused);
  });
}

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
    const std::string address = Plain(socket.remote_endpoint(ignored).address()).to_string();
    const bool room = Connections < Limits.Connections || MakeRoom(nullptr);
    THolder& holder = AddressHolder(address);
    if (!room || (holder.Connections >= holder.Bounds->Connections && !MakeRoom(&holder))) {
      RefuseConnection(std::move(socket));
    } else {
      socket.set_option(tcp::no_delay(true), ignored);
      std::make_shared<TSession>(*this, std::move(socket), listener, address)->Start();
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

THttpServer::THttpServer(THttpLimits limits, THttpHandler handler, THttpPassCheck passIsKnown)
    : FCore(std::make_shared<TCore>(limits, std::move(handler), std::move(passIsKnown))) {}

THttpServer::~THttpServer() { Stop(); }

std::string THttpServer::Listen(const std::string& address, unsigned short port) {
  const std::string where = address + ":" + std::to_string(port);
  beast::error_code error;
  const net::ip::address ip = net::ip::make_address(address, error);
  if (error) return "\"" + address + "\" is not an IP address";
  tcp::acceptor acceptor(FCore->Io);
  const tcp::endpoint endpoint(ip, port);
  if (!acceptor.open(endpoint.protocol(), error))
    acceptor.set_option(net::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(net::socket_base::max_listen_connections, error);
  if (error) return "cannot listen on " + where + ": " + error.message();
  FCore->Listeners.emplace_back(std::move(acceptor));
  FCore->Ports.push_back(FCore->Listeners.back().Port);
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
