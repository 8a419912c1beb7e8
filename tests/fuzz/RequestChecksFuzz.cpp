// The transport's own checks of a request's head, fed fields of every shape: the end of
// the head, the framing and the origin each give one of their answers, and nothing reads
// outside what it was given. Built with libFuzzer under the sanitizers.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "RequestFraming.h"
#include "RequestOrigin.h"

namespace {

void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t length = HeadLength(input, size > 0 ? data[0] % (size + 1) : 0);
  Check(length == 0 || (length >= 4 && length <= size && input.substr(length - 4, 4) == "\r\n\r\n"),
        "a head's end");
  // Fields split at newlines: the first few as Transfer-Encoding lines, then Host, Origin
  // and Sec-Fetch-Site lines, as the first byte says.
  std::vector<std::string_view> fields;
  for (std::size_t from = 1; from < size;) {
    const std::size_t end = std::min(input.find('\n', from), size);
    fields.push_back(input.substr(from, end - from));
    from = end + 1;
  }
  const std::size_t split = size > 0 ? data[0] % (fields.size() + 1) : 0;
  const std::vector<std::string_view> codings(fields.begin(), fields.begin() + static_cast<long>(split));
  const int framing = TransferCodingRefusal(codings, size > 0 && (data[0] & 0x80));
  Check(framing == 0 || framing == 400 || framing == 501, "a framing's refusal");
  const std::vector<std::string_view> rest(fields.begin() + static_cast<long>(split), fields.end());
  TRequestOrigin request{size > 0 && (data[0] & 0x40) ? "POST" : "GET", {}, {}, {}};
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (i % 3 == 0) request.Hosts.push_back(rest[i]);
    else if (i % 3 == 1) request.Origins.push_back(rest[i]);
    else request.FetchSite = rest[i];
  }
  const TOwnHost own{8080, [](const boost::asio::ip::address& address) { return address.is_v4(); }};
  const int origin = OriginRefusal(request, own);
  Check(origin == 0 || origin == 400 || origin == 403 || origin == 421, "an origin's refusal");
  return 0;
}
