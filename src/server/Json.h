#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A JSON value as a pupil's page sends it. Reading is strict and bounded: the whole text
// is one value, strings are valid UTF-8, no key is given twice, nesting stops at
// kMaxDepth; anything else is refused whole.
class TJson {
 public:
  enum TKind : unsigned char { jNull, jBool, jNumber, jString, jArray, jObject };
  static constexpr int kMaxDepth = 16;

  // None for a text that is not one such value.
  static std::optional<TJson> Parse(std::string_view text);

  TKind Kind() const { return FKind; }
  // A member of an object; null when this is no object or has no such member.
  const TJson* Find(const std::string& key) const;
  // A whole number of at most 15 digits, as a page writes one; none for anything else.
  std::optional<long long> Integer() const;
  std::optional<bool> Bool() const;
  // Null when this is no string.
  const std::string* String() const { return FKind == jString ? &FText : nullptr; }
  // Null when this is no array.
  const std::vector<TJson>* Array() const { return FKind == jArray ? &FItems : nullptr; }
  // The names of an object's members, in order; empty for anything else.
  std::vector<std::string> Keys() const;

 private:
  friend class TJsonReader;
  TKind FKind = jNull;
  bool FTrue = false;
  // A number's text as written, or a string's value.
  std::string FText;
  std::vector<TJson> FItems;
  std::map<std::string, TJson> FMembers;
};

// Writes JSON as the server answers: objects and arrays nested by Begin and End, each
// member's key before its value.
class TJsonWriter {
 public:
  TJsonWriter& BeginObject() { return Open('{'); }
  TJsonWriter& BeginArray() { return Open('['); }
  TJsonWriter& End();
  TJsonWriter& Key(std::string_view key);
  TJsonWriter& String(std::string_view value);
  TJsonWriter& Number(long long value);
  TJsonWriter& Bool(bool value);
  TJsonWriter& Null();
  // Key(key) then the value.
  template <class T>
  TJsonWriter& Member(std::string_view key, const T& value) {
    Key(key);
    return Value(value);
  }
  const std::string& Text() const { return FText; }

 private:
  TJsonWriter& Open(char bracket);
  void BeforeValue();
  void Quote(std::string_view value);
  TJsonWriter& Value(std::string_view value) { return String(value); }
  TJsonWriter& Value(const std::string& value) { return String(value); }
  TJsonWriter& Value(const char* value) { return String(value); }
  TJsonWriter& Value(bool value) { return Bool(value); }
  TJsonWriter& Value(int value) { return Number(value); }
  TJsonWriter& Value(long long value) { return Number(value); }

  struct TOpen {
    char Closing;
    // Whether a value was written in it yet.
    bool Written;
  };
  std::string FText;
  std::vector<TOpen> FOpen;
  bool FAfterKey = false;
};
