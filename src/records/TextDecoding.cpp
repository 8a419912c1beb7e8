#include "TextDecoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>

#include "Utf8.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigMark = "\xFE\xFF";

// `bytes` in `encoding` as UTF-8 through glibc's iconv; a code unit (`unit` bytes) that
// does not convert becomes U+FFFD. nullopt when this system cannot convert from it.
std::optional<std::string> ConvertedToUtf8(std::string_view bytes, const char* encoding, std::size_t unit) {
  const iconv_t converter = iconv_open("UTF-8", encoding);
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string text;
  // iconv's signature is not const; it only reads the input.
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char buffer[4096];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    const int error = errno;
    text.append(buffer, static_cast<std::size_t>(out - buffer));
    if (converted != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    // EILSEQ, or EINVAL for a character cut off at the end.
    text += kReplacementCharacter;
    const std::size_t skipped = std::min(unit, inLeft);
    in += skipped;
    inLeft -= skipped;
  }
  iconv_close(converter);
  return text;
}

bool IsText(std::string_view text) {
  for (const char c : text)
    if ((c >= 0 && c < ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\v' && c != '\f') || c == 0x7F)
      return false;
  return true;
}

std::optional<std::string> Decoded(std::string_view bytes) {
  if (bytes.starts_with(kUtf16LittleMark)) return ConvertedToUtf8(bytes.substr(2), "UTF-16LE", 2);
  if (bytes.starts_with(kUtf16BigMark)) return ConvertedToUtf8(bytes.substr(2), "UTF-16BE", 2);
  if (bytes.starts_with(kUtf8Mark)) return RepairedUtf8(bytes.substr(kUtf8Mark.size()));
  // Shift_JIS's Japanese is almost never UTF-8 by chance, while UTF-8 with a damaged byte
  // or two still has many characters whole.
  const TUtf8Scan scan = ScanUtf8(bytes);
  if (scan.Invalid == 0 || scan.Multibyte > scan.Invalid) return RepairedUtf8(bytes);
  return ConvertedToUtf8(bytes, "CP932", 1);
}

}  // namespace

std::optional<std::string> TextAsUtf8(std::string_view bytes) {
  std::optional<std::string> text = Decoded(bytes);
  if (!text || !IsText(*text)) return std::nullopt;
  return text;
}
