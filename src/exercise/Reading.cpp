#include "Reading.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr int kMaxDigits = 6;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool EndsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string WithoutSpaces(std::string_view text) {
  std::string kept;
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] == ' ' || text[at] == '\t') {
      ++at;
    } else if (StartsWith(text.substr(at), "\u3000")) {
      at += 3;
    } else {
      kept += text[at++];
    }
  }
  return kept;
}

// Takes the first of the words that the text starts with; true when one was there.
template <std::size_t N>
bool TakeLeading(std::string_view& text, const std::array<std::string_view, N>& words) {
  for (std::string_view word : words)
    if (StartsWith(text, word)) {
      text.remove_prefix(word.size());
      return true;
    }
  return false;
}

template <std::size_t N>
void DropTrailing(std::string_view& text, const std::array<std::string_view, N>& words) {
  for (std::string_view word : words)
    if (EndsWith(text, word)) {
      text.remove_suffix(word.size());
      return;
    }
}

// The digit at the front, half- or full-width; -1 when there is none.
int TakeDigit(std::string_view& text) {
  if (!text.empty() && text[0] >= '0' && text[0] <= '9') {
    const int digit = text[0] - '0';
    text.remove_prefix(1);
    return digit;
  }
  // Full-width digits are U+FF10 to U+FF19: EF BC 90 to EF BC 99.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBC) {
    const int byte = static_cast<unsigned char>(text[2]);
    if (byte >= 0x90 && byte <= 0x99) {
      text.remove_prefix(3);
      return byte - 0x90;
    }
  }
  return -1;
}

constexpr std::array<std::string_view, 9> kMinus{"マイナス", "まいなす", "れい下", "零下",  "れいか",
                                                 "-",        "\u2212",   "\uFF0D", "\u30FC"};
constexpr std::array<std::string_view, 2> kPlus{"+", "\uFF0B"};
constexpr std::array<std::string_view, 8> kUnits{"°C", "°c", "℃", "度", "ど", "C", "c", "\uFF23"};
constexpr std::array<std::string_view, 2> kPoint{".", "\uFF0E"};
// Zero as a word, as children say it.
constexpr std::array<std::string_view, 5> kZero{"れい", "レイ", "零", "ぜろ", "ゼロ"};

// The whole number at the front, read as far as six digits go; the count of digits.
int TakeNumber(std::string_view& text, int& value) {
  int digits = 0;
  value = 0;
  for (int digit = TakeDigit(text); digit >= 0; digit = TakeDigit(text)) {
    if (digits < kMaxDigits) value = value * 10 + digit;
    else value = 999999;
    ++digits;
  }
  return digits;
}

}  // namespace

TReading ReadReading(const std::string& text) {
  const std::string kept = WithoutSpaces(text);
  if (kept.empty()) return {};
  std::string_view rest = kept;
  const bool negative = TakeLeading(rest, kMinus);
  if (!negative) TakeLeading(rest, kPlus);
  DropTrailing(rest, kUnits);
  if (std::find(kZero.begin(), kZero.end(), rest) != kZero.end()) return {TReading::rkNumber, 0};
  int value = 0;
  if (TakeNumber(rest, value) == 0) return {TReading::rkNotANumber, 0};
  bool whole = true;
  if (TakeLeading(rest, kPoint)) {
    int fraction = 0;
    if (TakeNumber(rest, fraction) == 0) return {TReading::rkNotANumber, 0};
    whole = fraction == 0;
  }
  if (!rest.empty()) return {TReading::rkNotANumber, 0};
  return {TReading::rkNumber, negative ? -value : value, whole};
}

TMark MarkReading(const std::string& text, int shown) {
  const TReading reading = ReadReading(text);
  switch (reading.Kind) {
    case TReading::rkEmpty:
      return mkUnanswered;
    case TReading::rkNotANumber:
      return mkNotANumber;
    case TReading::rkNumber:
      break;
  }
  // A reading between the degrees is never the one shown: the gauges show whole degrees.
  return reading.Whole && reading.Value == shown ? mkRight : mkWrong;
}
