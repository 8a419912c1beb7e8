#include "Compression.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <array>
#include <optional>
#include <utility>

#include "FieldText.h"

namespace {

// Below this an answer fits in a packet or two whatever its coding.
constexpr std::size_t kSmallestCompressed = 1024;
// Measured on a reading round's answer of 235 KB (bench_compression): quality 5 makes it
// 6.6 KB in 1.2 ms, 7 and above take 7 ms or more for a few per cent; 4 MB of window
// sees the six pictures repeat each other.
constexpr int kBrotliQuality = 5;
constexpr int kBrotliWindowBits = 22;
// Browsers offer brotli only over HTTPS or to localhost, so a class on the school's network
// takes gzip: level 4 makes that answer 46 KB in 2.9 ms, level 6 43.5 KB in 5.9 ms, and
// every answer of a burst is compressed in turn.
constexpr int kGzipLevel = 4;

// "0", "0.5", "1.000": thousandths; none for anything else.
std::optional<int> Weight(std::string_view value) {
  if (value.empty() || (value[0] != '0' && value[0] != '1')) return std::nullopt;
  int whole = value[0] - '0';
  if (value.size() == 1) return whole * 1000;
  if (value[1] != '.' || value.size() > 5) return std::nullopt;
  int thousandths = 0;
  for (std::size_t i = 2; i < 5; ++i) {
    const char digit = i < value.size() ? value[i] : '0';
    if (digit < '0' || digit > '9') return std::nullopt;
    thousandths = thousandths * 10 + (digit - '0');
  }
  if (whole == 1 && thousandths != 0) return std::nullopt;
  return whole * 1000 + thousandths;
}

// One element, "br" or "gzip;q=0.5": its coding and weight; none when malformed.
std::optional<std::pair<std::string_view, int>> Element(std::string_view element) {
  const std::size_t semicolon = element.find(';');
  const std::string_view coding = Trimmed(element.substr(0, semicolon));
  if (coding.empty()) return std::nullopt;
  if (semicolon == std::string_view::npos) return std::pair{coding, 1000};
  const std::string_view parameter = Trimmed(element.substr(semicolon + 1));
  if (parameter.size() < 2 || !SameWord(parameter.substr(0, 2), "q=")) return std::nullopt;
  const std::optional<int> weight = Weight(parameter.substr(2));
  if (!weight) return std::nullopt;
  return std::pair{coding, *weight};
}

std::string_view MediaType(std::string_view type) { return Trimmed(type.substr(0, type.find(';'))); }

std::string Brotli(std::string_view body) {
  std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
  std::size_t size = out.size();
  if (out.empty() || !BrotliEncoderCompress(kBrotliQuality, kBrotliWindowBits, BROTLI_MODE_TEXT, body.size(),
                                            reinterpret_cast<const std::uint8_t*>(body.data()), &size,
                                            reinterpret_cast<std::uint8_t*>(out.data())))
    return {};
  out.resize(size);
  return out;
}

std::string Gzip(std::string_view body) {
  z_stream stream{};
  // 15 bits of window, and 16 for gzip's wrapper rather than zlib's.
  if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) return {};
  std::string out(deflateBound(&stream, static_cast<uLong>(body.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const bool finished = deflate(&stream, Z_FINISH) == Z_STREAM_END;
  out.resize(stream.total_out);
  deflateEnd(&stream);
  return finished ? out : std::string();
}

// A strong tag names one sequence of bytes, so each coding has its own; a weak one stays.
std::string CodedTag(const std::string& tag, TContentCoding coding) {
  if (coding == ccIdentity || tag.size() < 2 || tag.back() != '"' || tag.rfind("W/", 0) == 0) return tag;
  return tag.substr(0, tag.size() - 1) + "-" + std::string(CodingName(coding)) + "\"";
}

std::string_view Opaque(std::string_view tag) {
  if (tag.rfind("W/", 0) == 0) tag.remove_prefix(2);
  return tag;
}

// If-None-Match's comparison: weak, so W/"x" matches "x".
bool Matches(std::string_view ifNoneMatch, const std::string& tag) {
  if (tag.empty()) return false;
  if (Trimmed(ifNoneMatch) == "*") return true;
  while (!ifNoneMatch.empty()) {
    const std::size_t comma = ifNoneMatch.find(',');
    const std::string_view given = Trimmed(ifNoneMatch.substr(0, comma));
    if (!given.empty() && Opaque(given) == Opaque(tag)) return true;
    if (comma == std::string_view::npos) break;
    ifNoneMatch.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

TAcceptedCodings AcceptedCodings(std::string_view acceptEncoding) {
  std::optional<int> brotli, gzip, identity, any;
  while (!acceptEncoding.empty()) {
    const std::size_t comma = acceptEncoding.find(',');
    if (const auto element = Element(acceptEncoding.substr(0, comma))) {
      const auto [coding, weight] = *element;
      std::optional<int>* slot = SameWord(coding, "br")                                   ? &brotli
                                 : SameWord(coding, "gzip") || SameWord(coding, "x-gzip") ? &gzip
                                 : SameWord(coding, "identity")                           ? &identity
                                 : coding == "*"                                          ? &any
                                                                                          : nullptr;
      if (slot && !*slot) *slot = weight;
    }
    if (comma == std::string_view::npos) break;
    acceptEncoding.remove_prefix(comma + 1);
  }
  TAcceptedCodings accepted;
  accepted.Brotli = brotli.value_or(any.value_or(0));
  accepted.Gzip = gzip.value_or(any.value_or(0));
  accepted.IdentityNamed = identity || any;
  accepted.Identity = identity.value_or(any.value_or(1));
  return accepted;
}

bool CompressibleType(std::string_view type) {
  const std::string_view media = MediaType(type);
  if (media.size() > 5 && SameWord(media.substr(0, 5), "text/")) return true;
  for (const std::string_view known :
       {"application/json", "application/javascript", "image/svg+xml", "application/xml"})
    if (SameWord(media, known)) return true;
  return false;
}

TContentCoding ChosenCoding(const TAcceptedCodings& accepted, std::string_view type, std::size_t bytes) {
  if (bytes < kSmallestCompressed || !CompressibleType(type)) return ccIdentity;
  const bool brotli = accepted.Brotli > 0 && accepted.Brotli >= accepted.Gzip;
  const int weight = brotli ? accepted.Brotli : accepted.Gzip;
  if (weight == 0 || (accepted.IdentityNamed && accepted.Identity > weight)) return ccIdentity;
  return brotli ? ccBrotli : ccGzip;
}

std::string Encoded(std::string_view body, TContentCoding coding) {
  switch (coding) {
    case ccBrotli:
      return Brotli(body);
    case ccGzip:
      return Gzip(body);
    case ccIdentity:
      break;
  }
  return std::string(body);
}

std::string_view CodingName(TContentCoding coding) {
  return coding == ccBrotli ? "br" : coding == ccGzip ? "gzip" : "";
}

THttpResponse Delivered(THttpResponse response, const THttpRequest& request) {
  if (!response.ContentEncoding.empty()) return response;
  if (CompressibleType(response.ContentType)) response.Vary = "Accept-Encoding";
  const TContentCoding coding =
      ChosenCoding(AcceptedCodings(request.AcceptEncoding), response.ContentType, response.Body.size());
  const std::string plainTag = std::move(response.ETag);
  const std::string codedTag = CodedTag(plainTag, coding);
  // The browser's copy is the same content in whichever coding it came.
  if (response.Status == 200 && (request.Method == "GET" || request.Method == "HEAD")) {
    for (const std::string& tag : {codedTag, plainTag}) {
      if (!Matches(request.IfNoneMatch, tag)) continue;
      response.Status = 304;
      response.Body.clear();
      response.ETag = tag;
      return response;
    }
  }
  response.ETag = plainTag;
  if (coding == ccIdentity) return response;
  std::string encoded = Encoded(response.Body, coding);
  // A coding that fails or gains nothing leaves the body as it is.
  if (encoded.empty() || encoded.size() >= response.Body.size()) return response;
  response.Body = std::move(encoded);
  response.ContentEncoding = std::string(CodingName(coding));
  response.ETag = codedTag;
  return response;
}

THttpHandler Delivering(THttpHandler handler) {
  return [handler = std::move(handler)](THttpRequest request, THttpRespond respond) {
    THttpRequest asked;
    asked.Method = request.Method;
    asked.AcceptEncoding = request.AcceptEncoding;
    asked.IfNoneMatch = request.IfNoneMatch;
    handler(std::move(request),
            [asked = std::move(asked), respond = std::move(respond)](THttpResponse response) {
              respond(Delivered(std::move(response), asked));
            });
  };
}
