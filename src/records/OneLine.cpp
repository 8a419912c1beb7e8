/*
 * Makes text fit for a one-line message, by replacing control characters and cutting long values.
 */
#include "OneLine.h"

#include <algorithm>

std::string OneLine(std::string_view text) {
  std::string line(text);
  // Where char is signed, bytes of multi-byte characters are negative; testing c >= 0 keeps them
  // from becoming '?'.
  std::replace_if(
      line.begin(), line.end(), [](char c) { return (c >= 0 && c < ' ') || c == 0x7F; }, '?');
  return line;
}

std::string OneLineCut(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return OneLine(text);
  // With 27 three-byte characters and a limit of 80, the cut moves from 80 back to 78, keeping 26
  // whole.
  std::size_t cut = bytes;
  // Not inside a UTF-8 character: a continuation byte is 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return OneLine(text.substr(0, cut)) + "…";
}

std::string QuotedValue(std::string_view value, std::size_t bytes) {
  return "\"" + OneLineCut(value, bytes) + "\"";
}
