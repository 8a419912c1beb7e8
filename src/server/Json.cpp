/*
 * Turns JSON text into TJson trees and writes JSON text back out piece by piece. Parsing is a
 * recursive descent in which one cursor moves forward through the text; a false from any step
 * travels up to Parse, which then returns nothing, so a half-filled tree never gets out. Numbers
 * stay as text until Integer converts them. The writer appends to one string and keeps a stack of
 * open brackets, from which it works out the commas and the closing characters.
 */
#include "Json.h"

#include <cstdint>
#include <utility>

namespace {

// Fifteen digits always fit a long long, so Integer needs no overflow check; they also stay below
// 2^53, where a double is still exact.
constexpr int kMaxIntegerDigits = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The code point's bits are split into groups of six from the low end, and the lead byte tells the
// length: 0x20AC becomes E2 82 AC. Escape has already ruled out lone surrogates.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The length of the UTF-8 sequence at `at`, 0 when it is not a valid one (overlong forms,
// surrogates and code points past U+10FFFF are not).
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  // The lead byte's high bits give the length; a continuation byte (10xxxxxx) or 0xF8 and above
  // gives 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  // The mask keeps the lead byte's payload: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
  std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(at + i) & 0x3F);
  }
  // The least code point that needs each length, indexed by length. C0 80 decodes to 0, below
  // 0x80, and so is refused as overlong.
  static constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

// Recursive descent over the text, never deeper than TJson::kMaxDepth.
class TJsonReader {
 public:
  explicit TJsonReader(std::string_view text) : FText(text) {}

  std::optional<TJson> Whole() {
    TJson value;
    if (!Value(value, 0)) return std::nullopt;
    // Space may follow the value, but anything else left over makes the whole text invalid.
    SkipSpace();
    if (FAt != FText.size()) return std::nullopt;
    return value;
  }

 private:
  bool Value(TJson& value, int depth) {
    SkipSpace();
    if (FAt == FText.size()) return false;
    switch (FText[FAt]) {
      // The outermost value has depth 0, so sixteen nested brackets pass and the seventeenth is
      // refused. This bounds the recursion, and with it the stack.
      case '{': return depth < TJson::kMaxDepth && Object(value, depth + 1);
      case '[': return depth < TJson::kMaxDepth && Array(value, depth + 1);
      case '"': value.FKind = TJson::jString; return String(value.FText);
      case 't': value.FKind = TJson::jBool; value.FTrue = true; return Word("true");
      case 'f': value.FKind = TJson::jBool; return Word("false");
      // The kind is not set here: each caller passes a fresh TJson, which is already jNull.
      case 'n': return Word("null");
      default: return Number(value);
    }
  }

  // What follows the word is not looked at; in "truex" the x is refused by the caller, which
  // expects a comma, a bracket or the end.
  bool Word(std::string_view word) {
    if (FText.substr(FAt, word.size()) != word) return false;
    FAt += word.size();
    return true;
  }

  bool Object(TJson& value, int depth) {
    value.FKind = TJson::jObject;
    ++FAt;
    SkipSpace();
    if (Take('}')) return true;
    do {
      SkipSpace();
      std::string key;
      // This runs after each comma too, so a trailing comma as in {"a":1,} is refused.
      if (FAt == FText.size() || FText[FAt] != '"' || !String(key)) return false;
      SkipSpace();
      if (!Take(':')) return false;
      TJson member;
      if (!Value(member, depth)) return false;
      // emplace does not overwrite, so its false result reveals a repeated key.
      if (!value.FMembers.emplace(std::move(key), std::move(member)).second) return false;
      SkipSpace();
    } while (Take(','));
    return Take('}');
  }

  bool Array(TJson& value, int depth) {
    value.FKind = TJson::jArray;
    ++FAt;
    SkipSpace();
    if (Take(']')) return true;
    do {
      TJson item;
      if (!Value(item, depth)) return false;
      value.FItems.push_back(std::move(item));
      SkipSpace();
    } while (Take(','));
    return Take(']');
  }

  // The lexeme of a number as JSON writes one.
  bool Number(TJson& value) {
    const std::size_t start = FAt;
    Take('-');
    // After a leading zero no more digits are taken: "01" reads as 0, and the caller then refuses
    // the 1.
    if (Take('0')) {
    } else if (!Digits()) {
      return false;
    }
    if (Take('.') && !Digits()) return false;
    if (Take('e') || Take('E')) {
      if (!Take('+')) Take('-');
      if (!Digits()) return false;
    }
    value.FKind = TJson::jNumber;
    value.FText = std::string(FText.substr(start, FAt - start));
    return true;
  }

  bool Digits() {
    const std::size_t start = FAt;
    while (FAt < FText.size() && IsDigit(FText[FAt])) ++FAt;
    return FAt > start;
  }

  // Expects the cursor on the opening quote and leaves it past the closing one. Text is appended
  // to `out`, which may hold a partial string on failure.
  bool String(std::string& out) {
    ++FAt;
    while (FAt < FText.size()) {
      const char c = FText[FAt];
      if (c == '"') {
        ++FAt;
        return true;
      }
      if (static_cast<unsigned char>(c) < 0x20) return false;
      if (c == '\\') {
        if (!Escape(out)) return false;
        continue;
      }
      const std::size_t length = Utf8Length(FText, FAt);
      if (length == 0) return false;
      out.append(FText.substr(FAt, length));
      FAt += length;
    }
    return false;
  }

  bool Escape(std::string& out) {
    if (++FAt == FText.size()) return false;
    const char c = FText[FAt++];
    switch (c) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return false;
    }
    std::uint32_t code = 0;
    if (!Hex(code)) return false;
    // A low surrogate may not come first, and a high one must be followed at once by an escaped
    // low one. D83D with DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (!Word("\\u") || !Hex(low) || low < 0xDC00 || low > 0xDFFF) return false;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    AppendUtf8(out, code);
    return true;
  }

  // Reads exactly four digits and shifts them into `code`, which must be zero on entry.
  bool Hex(std::uint32_t& code) {
    if (FAt + 4 > FText.size()) return false;
    for (int i = 0; i < 4; ++i) {
      const char c = FText[FAt++];
      const int digit = IsDigit(c) ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
      if (digit < 0) return false;
      code = code * 16 + static_cast<std::uint32_t>(digit);
    }
    return true;
  }

  bool Take(char c) {
    if (FAt == FText.size() || FText[FAt] != c) return false;
    ++FAt;
    return true;
  }

  void SkipSpace() {
    while (FAt < FText.size() && (FText[FAt] == ' ' || FText[FAt] == '\t' || FText[FAt] == '\n' || FText[FAt] == '\r'))
      ++FAt;
  }

  // Only a view, so the text must outlive the reader; the finished TJson holds its own copies.
  std::string_view FText;
  std::size_t FAt = 0;
};

std::optional<TJson> TJson::Parse(std::string_view text) { return TJsonReader(text).Whole(); }

const TJson* TJson::Find(const std::string& key) const {
  if (FKind != jObject) return nullptr;
  const auto found = FMembers.find(key);
  return found == FMembers.end() ? nullptr : &found->second;
}

// Works on the lexeme, so "1.0" and "1e3" give none even though their values are whole. The minus
// sign does not count towards the digits.
std::optional<long long> TJson::Integer() const {
  if (FKind != jNumber) return std::nullopt;
  const bool negative = !FText.empty() && FText[0] == '-';
  const std::string_view digits = std::string_view(FText).substr(negative ? 1 : 0);
  if (digits.empty() || digits.size() > kMaxIntegerDigits) return std::nullopt;
  long long value = 0;
  for (char c : digits) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

std::optional<bool> TJson::Bool() const {
  if (FKind != jBool) return std::nullopt;
  return FTrue;
}

// The order is the map's sorted one, not that of the text.
std::vector<std::string> TJson::Keys() const {
  std::vector<std::string> keys;
  for (const auto& member : FMembers) keys.push_back(member.first);
  return keys;
}

TJsonWriter& TJsonWriter::Open(char bracket) {
  BeforeValue();
  FText += bracket;
  FOpen.push_back({bracket == '{' ? '}' : ']', false});
  return *this;
}

// Closes the innermost bracket; with nothing open it does nothing.
TJsonWriter& TJsonWriter::End() {
  if (FOpen.empty()) return *this;
  FText += FOpen.back().Closing;
  FOpen.pop_back();
  return *this;
}

// Must run before anything is appended. A value right after its key takes no comma; otherwise one
// is written unless this is the first entry of the bracket or nothing is open. For {"a":1,"b":2}
// only the call from Key("b") adds one.
void TJsonWriter::BeforeValue() {
  if (std::exchange(FAfterKey, false)) return;
  if (!FOpen.empty() && std::exchange(FOpen.back().Written, true)) FText += ',';
}

TJsonWriter& TJsonWriter::Key(std::string_view key) {
  BeforeValue();
  Quote(key);
  FText += ':';
  FAfterKey = true;
  return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view value) {
  BeforeValue();
  Quote(value);
  return *this;
}

void TJsonWriter::Quote(std::string_view value) {
  static constexpr char kHex[] = "0123456789abcdef";
  FText += '"';
  for (char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      FText += '\\';
      FText += c;
    } else if (byte < 0x20) {
      FText += "\\u00";
      FText += kHex[byte >> 4];
      FText += kHex[byte & 0xF];
    } else {
      FText += c;
    }
  }
  FText += '"';
}

TJsonWriter& TJsonWriter::Number(long long value) {
  BeforeValue();
  FText += std::to_string(value);
  return *this;
}

TJsonWriter& TJsonWriter::Bool(bool value) {
  BeforeValue();
  FText += value ? "true" : "false";
  return *this;
}

TJsonWriter& TJsonWriter::Null() {
  BeforeValue();
  FText += "null";
  return *this;
}
