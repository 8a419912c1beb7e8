/*
 * Finds the end of a request's head and judges whether its body is framed in a way the server
 * reads. Both functions look only at the text passed in and keep no state, so progress between
 * calls of HeadLength is the caller's to remember.
 */
#include "RequestFraming.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "FieldText.h"

namespace {

bool IsToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
    return std::isalnum(c) ||
           std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
  });
}

bool IsChunked(std::string_view coding) { return SameWord(coding, "chunked"); }

}  // namespace

std::size_t HeadLength(std::string_view received, std::size_t searched) {
  // Steps back three bytes because the ending may straddle two reads: if 10 bytes were searched
  // and the last three were "\r\n\r", the search resumes at 7.
  const std::size_t at = received.find("\r\n\r\n", searched < 3 ? 0 : searched - 3);
  return at == std::string_view::npos ? 0 : at + 4;
}

int TransferCodingRefusal(const std::vector<std::string_view>& fields, bool http10) {
  if (fields.empty()) return 0;
  if (http10) return 400;
  std::vector<std::string_view> codings;
  for (std::string_view field : fields) {
    for (std::size_t from = 0; from <= field.size();) {
      const std::size_t comma = std::min(field.find(',', from), field.size());
      // Empty elements of a list are allowed, and mean nothing.
      if (const std::string_view coding = Trimmed(field.substr(from, comma - from)); !coding.empty())
        codings.push_back(coding);
      from = comma + 1;
    }
  }
  // Lines holding nothing but empty elements also end here.
  if (codings.empty() || !IsChunked(codings.back())) return 400;
  codings.pop_back();
  for (const std::string_view coding : codings) {
    if (IsChunked(coding) || !IsToken(coding)) return 400;
  }
  // A malformed list was refused above, so 501 is left for well-formed ones: "gzip, chunked" gives
  // 501, "chunked, chunked" 400.
  return codings.empty() ? 0 : 501;
}
