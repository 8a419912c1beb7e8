/*
 * Pins down how strict the JSON reader is and what the writer emits. Reading cases go through
 * TJson::Parse, whose result tests false for refused text and otherwise offers typed accessors
 * that report a mismatch instead of converting. The writing case feeds the writer's text back to
 * the reader, so the two have to agree on escapes and nesting.
 */
#include "Json.h"

#include <gtest/gtest.h>

namespace {

TEST(Json, ReadsWhatAPageSends) {
  const auto json = TJson::Parse(R"( {"step": 7, "responses": [{"text": "マイナス５"}, {"set": -20}, {}], "ok": true} )");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Find("step")->Integer(), 7);
  EXPECT_EQ(json->Find("ok")->Bool(), true);
  const auto* responses = json->Find("responses")->Array();
  ASSERT_TRUE(responses);
  ASSERT_EQ(responses->size(), 3u);
  EXPECT_EQ(*(*responses)[0].Find("text")->String(), "マイナス５");
  EXPECT_EQ((*responses)[1].Find("set")->Integer(), -20);
  EXPECT_TRUE((*responses)[2].Keys().empty());
  EXPECT_EQ(json->Find("missing"), nullptr);
  // A key that is there with another type gives a null String(), just as a missing key gives a
  // null Find().
  EXPECT_EQ(json->Find("step")->String(), nullptr);
}

TEST(Json, EscapesBecomeTheirCharacters) {
  // The raw literal hands the backslashes to the parser untouched. The last two escapes are a
  // surrogate pair that must join into one character, U+1F321.
  const auto json = TJson::Parse(R"("a\"\\\/\b\f\n\r\t\u00e9\u6e29\ud83c\udf21")");
  ASSERT_TRUE(json);
  EXPECT_EQ(*json->String(), "a\"\\/\b\f\n\r\té温🌡");
}

struct TIntegerCase {
  const char* Text;
  std::optional<long long> Integer;
};

TEST(Json, OnlyWholeNumbersOfAPagesSizeAreIntegers) {
  // Fifteen digits are the most an integer may have. Longer numbers, fractions and exponents still
  // parse, but Integer() is empty even where the value is whole, as in 2.0 or 1e3.
  const TIntegerCase cases[] = {
      {"0", 0}, {"-0", 0}, {"-20", -20}, {"999999999999999", 999999999999999}, {"-999999999999999", -999999999999999},
      {"1000000000000000", std::nullopt}, {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"2.0", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto json = TJson::Parse(c.Text);
    ASSERT_TRUE(json) << c.Text;
    EXPECT_EQ(json->Integer(), c.Integer) << c.Text;
  }
}

TEST(Json, RefusesEveryTextThatIsNotOneStrictValue) {
  const std::string deep = std::string(TJson::kMaxDepth + 1, '[') + std::string(TJson::kMaxDepth + 1, ']');
  const std::string deepest = std::string(TJson::kMaxDepth, '[') + std::string(TJson::kMaxDepth, ']');
  ASSERT_TRUE(TJson::Parse(deepest));
  // The byte cases are bad UTF-8: C0 AF is an overlong slash, ED A0 80 an encoded surrogate, F4 90
  // 80 80 lies past U+10FFFF, and E6 B8 is cut short.
  const std::string refused[] = {
      "", " ", "{", "}", "[1,]", "[,1]", "{\"a\":1,}", "{\"a\" 1}", "{a:1}", "{\"a\":1,\"a\":2}", "[1] [2]", "1 2",
      "01", "1.", ".5", "-", "+1", "1e", "1e+", "NaN", "Infinity", "tru", "nul", "truex", "\"open", "\"tab\there\"",
      "\"\\x\"", "\"\\u12\"", "\"\\ud800\"", "\"\\udc00\"", "\"\\ud800\\u0041\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"",
      "\"\xF4\x90\x80\x80\"", "\"\xE6\xB8\"", "\"\xFF\"", "'single'", "[1]\x01", deep,
  };
  for (const std::string& text : refused) EXPECT_FALSE(TJson::Parse(text)) << text;
}

TEST(Json, WritesNestedValuesThatReadBack) {
  TJsonWriter out;
  out.BeginObject()
      .Member("name", std::string("や\"ま\\だ\n"))
      .Member("step", 3)
      .Member("open", true)
      .Key("questions")
      .BeginArray();
  out.BeginObject().Member("mark", "○").End();
  out.BeginObject().Key("response").Null().End();
  out.BeginArray().End();
  // The first End closes the questions array, the second the outer object.
  out.End().Member("last", -1).End();
  EXPECT_EQ(out.Text(),
            R"({"name":"や\"ま\\だ\u000a","step":3,"open":true,"questions":[{"mark":"○"},{"response":null},[]],"last":-1})");
  const auto back = TJson::Parse(out.Text());
  ASSERT_TRUE(back);
  EXPECT_EQ(*back->Find("name")->String(), "や\"ま\\だ\n");
  EXPECT_EQ(back->Find("questions")->Array()->size(), 3u);
}

}  // namespace
