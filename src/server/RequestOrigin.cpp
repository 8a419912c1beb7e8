/*
 * Decides whether a request is addressed to this server and, for methods other than GET, whether
 * it comes from the server's own pages. OriginRefusal makes its checks in order and the first
 * failure sets the status. Host and Origin values both end in IsOwn, so one rule for names,
 * addresses and ports serves both.
 */
#include "RequestOrigin.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower;
}

// A Host's value: a name or an IPv4 address, or an IPv6 one in brackets, then a port.
bool IsHostForm(std::string_view host) {
  // Looks at characters only; IsOwn checks where brackets and colons stand. A slash, a space or an
  // @ fails here.
  return !host.empty() && std::all_of(host.begin(), host.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == ':' || c == '[' ||
           c == ']';
  });
}

// The port a Host names; the default for none; nullopt for one that is no port.
std::optional<unsigned> PortOf(std::string_view port, unsigned fallback) {
  if (port.empty()) return fallback;
  // Five digits at most keep stoul from overflowing. 99999 still passes, but can equal no port of
  // the server.
  if (port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); }))
    return std::nullopt;
  return static_cast<unsigned>(std::stoul(std::string(port)));
}

bool IsOwn(std::string_view hostAndPort, const TOwnHost& own, unsigned defaultPort) {
  std::string_view host = hostAndPort, port;
  // Brackets come first because an IPv6 address has colons of its own: "[::1]:8080" splits into
  // "::1" and "8080".
  if (hostAndPort.starts_with('[')) {
    const std::size_t close = hostAndPort.find(']');
    if (close == std::string_view::npos) return false;
    host = hostAndPort.substr(1, close - 1);
    const std::string_view after = hostAndPort.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return false;
    port = after.empty() ? after : after.substr(1);
  } else if (const std::size_t colon = hostAndPort.find(':'); colon != std::string_view::npos) {
    host = hostAndPort.substr(0, colon);
    // An IPv6 address without brackets fails by this split: "::1" leaves ":1" as its port, which
    // is not a number.
    port = hostAndPort.substr(colon + 1);
  }
  const std::optional<unsigned> number = PortOf(port, defaultPort);
  if (!number || *number != own.Port) return false;
  const std::string name = Lower(host);
  if (name == "localhost") return true;
  boost::system::error_code error;
  const boost::asio::ip::address address = boost::asio::ip::make_address(name, error);
  // Only a literal: a name other than localhost may point anywhere.
  if (error || (hostAndPort.starts_with('[') != address.is_v6())) return false;
  // An empty IsOwnAddress would throw if called; without one, only the loopback is accepted.
  return address.is_loopback() || (own.IsOwnAddress && own.IsOwnAddress(address));
}

bool IsOwnOrigin(std::string_view origin, const TOwnHost& own) {
  constexpr std::string_view kScheme = "http://";
  // The origin "null", which browsers send for pages without one, is too short and is refused, as
  // is any https origin.
  if (origin.size() <= kScheme.size() || Lower(origin.substr(0, kScheme.size())) != kScheme) return false;
  const std::string_view host = origin.substr(kScheme.size());
  return IsHostForm(host) && IsOwn(host, own, 80);
}

}  // namespace

int OriginRefusal(const TRequestOrigin& request, const TOwnHost& own) {
  if (request.Hosts.size() != 1 || !IsHostForm(request.Hosts.front())) return 400;
  if (!IsOwn(request.Hosts.front(), own, 80)) return 421;
  // Reading needs the Host check alone. The comparison is exact, so HEAD goes through the checks
  // below.
  if (request.Method == "GET") return 0;
  if (Lower(request.FetchSite) == "cross-site") return 403;
  for (const std::string_view origin : request.Origins)
    if (!IsOwnOrigin(origin, own)) return 403;
  return 0;
}
