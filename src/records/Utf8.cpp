#include "Utf8.h"

namespace {

struct TSequence {
  std::size_t Length;  // of the character, or of the ill-formed part
  bool Valid;
};

// The character at the front of `bytes`, by the table of well-formed UTF-8 (Unicode,
// chapter 3): no overlong forms, no surrogates, nothing beyond U+10FFFF.
TSequence FirstSequence(std::string_view bytes) {
  const auto byte = [bytes](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {1, true};
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the second byte's range
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {1, false};
  }
  for (std::size_t at = 1; at < length; ++at) {
    if (at >= bytes.size() || byte(at) < low || byte(at) > high) return {at, false};
    low = 0x80;
    high = 0xBF;
  }
  return {length, true};
}

}  // namespace

TUtf8Scan ScanUtf8(std::string_view bytes) {
  TUtf8Scan scan;
  while (!bytes.empty()) {
    const TSequence sequence = FirstSequence(bytes);
    if (!sequence.Valid) ++scan.Invalid;
    else if (sequence.Length > 1) ++scan.Multibyte;
    bytes.remove_prefix(sequence.Length);
  }
  return scan;
}

std::string RepairedUtf8(std::string_view bytes) {
  if (ScanUtf8(bytes).Invalid == 0) return std::string(bytes);
  std::string repaired;
  repaired.reserve(bytes.size() + 16);
  while (!bytes.empty()) {
    const TSequence sequence = FirstSequence(bytes);
    if (sequence.Valid) repaired += bytes.substr(0, sequence.Length);
    else repaired += kReplacementCharacter;
    bytes.remove_prefix(sequence.Length);
  }
  return repaired;
}
