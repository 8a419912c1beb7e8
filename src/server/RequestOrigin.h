#pragma once

#include <boost/asio/ip/address.hpp>
#include <functional>
#include <string_view>
#include <vector>

// Where a request says it goes and where it comes from, so that a page under another name
// (a DNS name rebound to the teacher's address) cannot read the class, and another site's
// page cannot change it.
struct TRequestOrigin {
  std::string_view Method;
  // Every Host field line, as sent.
  std::vector<std::string_view> Hosts;
  // Every Origin field line; none for a request that does not say.
  std::vector<std::string_view> Origins;
  std::string_view FetchSite;
};

// The server as a connection reached it: the port, and which addresses are its own. The
// loopback and "localhost" always are.
struct TOwnHost {
  unsigned short Port = 0;
  std::function<bool(const boost::asio::ip::address& address)> IsOwnAddress;
};

// 0 when the request may go on; else its refusal: 400 without exactly one Host of valid
// form, 421 for a Host that is not the server's own with its port, 403 for a change sent
// from another origin or site.
int OriginRefusal(const TRequestOrigin& request, const TOwnHost& own);
