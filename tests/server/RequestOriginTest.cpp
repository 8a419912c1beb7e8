/*
 * Checks which requests the server takes as addressed to itself and coming from its own pages.
 * Each case gives OriginRefusal a request's method, Host and Origin values and the browser's word
 * on the site, together with a fixed description of the server. The expected result is 0 or the
 * HTTP status of the refusal.
 */
#include "RequestOrigin.h"

#include <gtest/gtest.h>

namespace {

// A server on port 8080 of a machine whose own addresses are 192.168.1.23 and fd00::5.
const TOwnHost kOwn{8080, [](const boost::asio::ip::address& address) {
                      return address == boost::asio::ip::make_address("192.168.1.23") ||
                             address == boost::asio::ip::make_address("fd00::5");
                    }};

struct TOriginCase {
  const char* Name;
  TRequestOrigin Request;
  int Refusal;
};

TEST(RequestOrigin, TakesTheServersOwnNamesAndRefusesEveryOther) {
  // The statuses fall into three groups. 400 means there is not exactly one well-formed Host, 421
  // that the Host is well formed but not this server's name and port, and 403 that a change comes
  // from elsewhere. A Host without a port stands for port 80 and so misses 8080. The origin rules
  // bind only changes: a cross-site GET passes, while a POST marked cross-site is refused even
  // without an Origin. A POST with neither sign passes, as clients other than browsers send none.
  const TOriginCase cases[] = {
      {"own address", {"GET", {"192.168.1.23:8080"}, {}, ""}, 0},
      {"own IPv6 address", {"GET", {"[fd00::5]:8080"}, {}, ""}, 0},
      {"loopback", {"GET", {"127.0.0.1:8080"}, {}, ""}, 0},
      {"loopback elsewhere in 127/8", {"GET", {"127.0.0.9:8080"}, {}, ""}, 0},
      {"IPv6 loopback", {"GET", {"[::1]:8080"}, {}, ""}, 0},
      {"localhost, any case", {"GET", {"LocalHost:8080"}, {}, ""}, 0},
      {"no Host", {"GET", {}, {}, ""}, 400},
      {"two Hosts", {"GET", {"127.0.0.1:8080", "127.0.0.1:8080"}, {}, ""}, 400},
      {"empty Host", {"GET", {""}, {}, ""}, 400},
      {"Host with user", {"GET", {"me@127.0.0.1:8080"}, {}, ""}, 400},
      {"Host with a path", {"GET", {"127.0.0.1:8080/x"}, {}, ""}, 400},
      {"a foreign name", {"GET", {"evil.test:8080"}, {}, ""}, 421},
      {"a foreign name that looks local", {"GET", {"localhost.evil.test:8080"}, {}, ""}, 421},
      {"a foreign address", {"GET", {"192.168.1.24:8080"}, {}, ""}, 421},
      {"own address, another port", {"GET", {"192.168.1.23:8081"}, {}, ""}, 421},
      {"own address, no port (80)", {"GET", {"192.168.1.23"}, {}, ""}, 421},
      {"a port that is no number", {"GET", {"192.168.1.23:80a"}, {}, ""}, 421},
      {"an address in a short form", {"GET", {"127.1:8080"}, {}, ""}, 421},
      {"IPv6 without brackets", {"GET", {"::1:8080"}, {}, ""}, 421},
      {"a change without Origin", {"POST", {"127.0.0.1:8080"}, {}, ""}, 0},
      {"a change from its own page",
       {"POST", {"192.168.1.23:8080"}, {"http://192.168.1.23:8080"}, "same-origin"},
       0},
      {"a change from the page on the loopback",
       {"POST", {"localhost:8080"}, {"http://localhost:8080"}, ""},
       0},
      {"a change from another site", {"POST", {"192.168.1.23:8080"}, {"http://evil.test"}, ""}, 403},
      {"a change from another port", {"POST", {"192.168.1.23:8080"}, {"http://192.168.1.23:9090"}, ""}, 403},
      {"a change over another scheme",
       {"POST", {"192.168.1.23:8080"}, {"https://192.168.1.23:8080"}, ""},
       403},
      {"a change from an opaque origin", {"POST", {"192.168.1.23:8080"}, {"null"}, ""}, 403},
      {"a change with a second Origin",
       {"POST", {"192.168.1.23:8080"}, {"http://192.168.1.23:8080", "http://evil.test"}, ""},
       403},
      {"a change the browser says is cross-site", {"POST", {"192.168.1.23:8080"}, {}, "cross-site"}, 403},
      {"cross-site in capitals", {"POST", {"192.168.1.23:8080"}, {}, "Cross-Site"}, 403},
      {"a read that is cross-site", {"GET", {"192.168.1.23:8080"}, {"http://evil.test"}, "cross-site"}, 0},
      {"a change from the same site", {"POST", {"192.168.1.23:8080"}, {}, "same-site"}, 0},
  };
  // The name is printed on failure, since all cases share this one line.
  for (const TOriginCase& c : cases) EXPECT_EQ(OriginRefusal(c.Request, kOwn), c.Refusal) << c.Name;
}

}  // namespace
