/*
 * Checks the CSV text that ResultsCsv makes of stored rounds by parsing it back and comparing the
 * cells. ParsedBody takes off the byte order mark and hands the rest to ParseCsv, which is strict
 * on purpose: a wrong line end or a stray quote gives nullopt, and the test stops there instead of
 * comparing half-read rows. Row 0 is the header, so the data starts at row 1, and cells are picked
 * by their column in kHeader.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "DayTemperatures.h"
#include "RecordSamples.h"
#include "ResultsCsv.h"

namespace {

using TRows = std::vector<std::vector<std::string>>;

// The rows of a CSV text by the letter of RFC 4180: CRLF after every row, quotes only
// around a whole field, doubled inside; nullopt for anything else.
std::optional<TRows> ParseCsv(std::string_view text) {
  TRows rows;
  std::vector<std::string> row;
  std::size_t at = 0;
  while (at < text.size()) {
    std::string field;
    if (text[at] == '"') {
      // Starts after the opening quote and stops on the closing one. For "a""b" the quote after a
      // has a second behind it, so one is skipped and one kept, giving a"b. Text that ends inside
      // the quotes is refused.
      for (++at;; ++at) {
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '"' && text.substr(at, 2) != "\"\"") break;
        if (text[at] == '"') ++at;
        field += text[at];
      }
      // Steps over the closing quote; what follows must be a comma or CRLF, so "a"b is refused
      // below.
      ++at;
    } else {
      for (; at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n'; ++at) {
        if (text[at] == '"') return std::nullopt;
        field += text[at];
      }
    }
    row.push_back(field);
    if (at < text.size() && text[at] == ',') {
      ++at;
      continue;
    }
    // A lone CR or LF ends an unquoted field but fails here, as does a last row without its CRLF.
    if (text.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    rows.push_back(std::move(row));
    // A moved-from vector may hold anything, so it is emptied before the next row.
    row.clear();
  }
  // Text that ends just after a comma leaves a row begun and not ended: "a," is refused, while an
  // empty text gives no rows.
  if (!row.empty()) return std::nullopt;
  return rows;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
const std::vector<std::string> kHeader{"番", "なまえ",     "日時",     "時差",     "コンピュータ", "れんしゅう",
                                       "設定",       "もんだい", "きいたこと", "正しい数",     "正しいこたえ",
                                       "こたえ",     "まる",     "まちがいの種類"};

std::optional<TRows> ParsedBody(const std::string& csv) {
  // The mark is required: without it the result is nullopt, just as for a malformed text.
  if (!csv.starts_with(kBom)) return std::nullopt;
  return ParseCsv(std::string_view(csv).substr(kBom.size()));
}

TEST(ResultsCsv, WritesOneRowPerQuestionThatASpreadsheetReadsBack) {
  // The name holds a comma, quotes and a line break, the three things that force a field into
  // quotes.
  const std::string pupil = "やまだ, \"はると\"\r\n2組";
  const std::string time = "2026-12-15T09:40:02+09:00";
  const TRoundRecord read = SampleRecord(pupil, time);
  TRoundRecord set = SampleRecord("あおい", time);
  set.Exercise = exSet;
  set.Settings = "あらわす, -20〜40 ℃";
  set.Scale = {-20, 40, 2, 10};
  set.Answers = {{12, "", mkWrong, 14}, {12, "", mkWrong, 22}, {30, "", mkWrong, 7}};

  const std::optional<TRows> rows = ParsedBody(ResultsCsv({read, set}));
  ASSERT_TRUE(rows.has_value());
  const std::string machine = "room-3-pc07";
  const std::string settings = read.Settings;
  // Local time as a spreadsheet reads a date; the asked value as a number and as written.
  const std::string at = "2026-12-15 09:40:02", zone = "UTC+09:00";
  const auto row = [&](const std::string& who, const char* exercise, const std::string& set, std::vector<std::string> rest) {
    // These are the first seven columns; rest brings the other seven. The number cell is empty
    // because no class list is given.
    std::vector<std::string> cells{"", who, at, zone, machine, exercise, set};
    cells.insert(cells.end(), rest.begin(), rest.end());
    return cells;
  };
  // The kind of mistake is filled in for answers marked wrong; the other marks leave it empty. 18
  // for 12 is 2 counted down from 20 instead of up from 10.
  const TRows expected{
      kHeader,
      row(pupil, "よみとる", settings, {"1", "", "-5", "-5", "-5", "○", ""}),
      row(pupil, "よみとる", settings, {"2", "", "12", "12", "18", "×", "反対から 数えた"}),
      row(pupil, "よみとる", settings, {"3", "", "30", "30", "", "こたえなし", ""}),
      row(pupil, "よみとる", settings, {"4", "", "0", "0", "ぜろ", "すうじでない", ""}),
      row(pupil, "よみとる", settings, {"5", "", "25", "25", "25", "前に採点ずみ", ""}),
      row(pupil, "よみとる", settings, {"6", "", "-13", "-13", "13", "×", "マイナスの まちがい"}),
      row("あおい", "あらわす", set.Settings, {"1", "", "12", "12", "14", "×", "1目もり ずれ"}),
      row("あおい", "あらわす", set.Settings, {"2", "", "12", "12", "22", "×", "となりの 数字"}),
      row("あおい", "あらわす", set.Settings, {"3", "", "30", "30", "7", "×", "その他"}),
  };
  EXPECT_EQ(*rows, expected);
}

// A day's hour, change and weather read as the sheet writes them; its temperatures as numbers.
TEST(ResultsCsv, WritesADaysAnswersAsTheSheetDoes) {
  const std::string time = "2026-12-15T09:40:02+09:00";
  TRoundRecord day = SampleRecord("そら", time);
  day.Exercise = exDay;
  day.Answers.assign(kDayQuestionCount, {});
  day.Answers[kDayFirstPoint - 1] = {14, "", mkWrong, 16};
  day.Answers[kDayHottestQuestion - 1] = {13, "", mkWrong, 14};
  day.Answers[kDayChangeQuestion - 1] = {6, "６ど", mkRight};
  day.Answers[kDayWeatherQuestion - 1] = {wtSunny, "", mkWrong, wtCloudy};
  const std::optional<TRows> rows = ParsedBody(ResultsCsv({day}));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u + kDayQuestionCount);
  // Question q stands in row q, since the header takes row 0, and the cells from the eighth on
  // belong to the question.
  const auto from = [&](int question) { return std::vector<std::string>((*rows)[question].begin() + 7, (*rows)[question].end()); };
  using TCells = std::vector<std::string>;
  EXPECT_EQ(from(kDayFirstPoint), (TCells{"7", "9時の点", "14", "14", "16", "×", "反対から 数えた"}));
  EXPECT_EQ(from(kDayHottestQuestion), (TCells{"13", "高い時こく", "13", "13時", "14時", "×", ""}));
  // The typed ６ど comes out as 6度, built from the value and not copied from the pupil's text.
  EXPECT_EQ(from(kDayChangeQuestion), (TCells{"14", "変わり方", "6", "6度", "6度", "○", ""}));
  EXPECT_EQ(from(kDayWeatherQuestion), (TCells{"15", "天気", std::to_string(wtSunny), "晴れ", "くもり", "×", ""}));
}

TEST(ResultsCsv, HasTheHeaderAloneWithoutRecords) { EXPECT_EQ(ParsedBody(ResultsCsv({})), TRows{kHeader}); }

struct GuardCase {
  // Typed is what goes into the record, and Cell what the parser gives back once the CSV quoting
  // is undone.
  std::string Typed;
  std::string Cell;
};

// What a spreadsheet would run as a formula is kept as text; a temperature stays a number.
TEST(ResultsCsv, KeepsTypedTextFromBecomingAFormula) {
  // The first character decides, so a=1 stays as it is. A sign is let through when a plain number
  // follows it, with digits on both sides of any point: -5.5 is kept, while -5. and -.5 get the
  // apostrophe.
  const GuardCase cases[] = {
      {"-5", "-5"},      {"-5.5", "-5.5"},
      {"+5", "+5"},      {"5", "5"},
      {"=1+1", "'=1+1"}, {"-1+1", "'-1+1"},
      {"+A1", "'+A1"},   {"@SUM(A1)", "'@SUM(A1)"},
      {"\tx", "'\tx"},   {"\r=1", "'\r=1"},
      {"-", "'-"},       {"-5.", "'-5."},
      {"-.5", "'-.5"},   {"=\"a\",b", "'=\"a\",b"},
      {"－５", "－５"},  {" =1", " =1"},
      {"", ""},          {"a=1", "a=1"},
  };
  for (const GuardCase& c : cases) {
    // The same text goes in as name, settings and answer, since each of the three cells has to be
    // guarded.
    TRoundRecord record = SampleRecord(c.Typed, "2026-12-15T09:40:02+09:00");
    record.Settings = c.Typed;
    record.Answers = {{1, c.Typed, mkWrong}};
    const std::optional<TRows> rows = ParsedBody(ResultsCsv({record}));
    ASSERT_TRUE(rows.has_value()) << c.Typed;
    ASSERT_EQ(rows->size(), 2u) << c.Typed;
    const std::vector<std::string>& row = (*rows)[1];
    EXPECT_EQ(row[1], c.Cell) << "name " << c.Typed;
    EXPECT_EQ(row[6], c.Cell) << "settings " << c.Typed;
    EXPECT_EQ(row[11], c.Cell) << "response " << c.Typed;
  }
}

// With a class list the pupils stand in its order, numbered, one without a round on a row
// of its own, and those not on it after them by name.
TEST(ResultsCsv, ListsTheClassInItsOrderWithThoseWithoutARound) {
  const std::string time = "2026-12-15T09:40:02+09:00";
  TRoundRecord stranger = SampleRecord("よその子", time), second = SampleRecord("いとう さくら", time);
  // One answer each makes one row per round, so the header, two rounds and two pupils without a
  // round come to 5 rows.
  stranger.Answers.resize(1);
  second.Answers.resize(1);
  const std::vector<TRosterPupil> classList{
      {1, "あべ はると", "あべ はると", "u1", false}, {2, "いとう さくら", "", "u2", false}, {3, "うえだ そら", "", "u3", true}};
  const std::optional<TRows> rows = ParsedBody(ResultsCsv({stranger, second}, classList));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 5u);
  const auto start = [&](std::size_t row) { return std::make_pair((*rows)[row][0], (*rows)[row][1]); };
  EXPECT_EQ(start(1), std::make_pair(std::string("1"), std::string("あべ はると")));
  // A row without a round still has all its columns, or the cells would no longer line up with the
  // header.
  EXPECT_EQ((*rows)[1].size(), kHeader.size());
  EXPECT_EQ((*rows)[1][2], "") << "no round";
  EXPECT_EQ(start(2), std::make_pair(std::string("2"), std::string("いとう さくら")));
  EXPECT_EQ((*rows)[2][2], "2026-12-15 09:40:02");
  EXPECT_EQ(start(3), std::make_pair(std::string("3"), std::string("うえだ そら")));
  EXPECT_EQ(start(4), std::make_pair(std::string(""), std::string("よその子")));
}

}  // namespace
