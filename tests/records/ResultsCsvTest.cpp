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
      for (++at;; ++at) {
        if (at >= text.size()) return std::nullopt;
        if (text[at] == '"' && text.substr(at, 2) != "\"\"") break;
        if (text[at] == '"') ++at;
        field += text[at];
      }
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
    if (text.substr(at, 2) != "\r\n") return std::nullopt;
    at += 2;
    rows.push_back(std::move(row));
    row.clear();
  }
  if (!row.empty()) return std::nullopt;
  return rows;
}

constexpr std::string_view kBom = "\xEF\xBB\xBF";
const std::vector<std::string> kHeader{"なまえ",   "日時", "コンピュータ", "れんしゅう", "設定",
                                       "もんだい", "温度", "こたえ",       "まる",       "まちがいの種類"};

std::optional<TRows> ParsedBody(const std::string& csv) {
  if (!csv.starts_with(kBom)) return std::nullopt;
  return ParseCsv(std::string_view(csv).substr(kBom.size()));
}

TEST(ResultsCsv, WritesOneRowPerQuestionThatASpreadsheetReadsBack) {
  const std::string pupil = "やまだ, \"はると\"\r\n2組";
  const std::string time = "2026-12-15T09:40:02+09:00";
  const TRoundRecord read = SampleRecord(pupil, time);
  TRoundRecord set = SampleRecord("あおい", time);
  set.Exercise = exSet;
  set.Settings = "あらわす, -20〜40 ℃";
  set.Scale = {-20, 40, 2, 10};
  set.Answers = {{12, "14", mkWrong}, {12, "22", mkWrong}, {30, "7", mkWrong}};

  const std::optional<TRows> rows = ParsedBody(ResultsCsv({read, set}));
  ASSERT_TRUE(rows.has_value());
  const std::string machine = "room-3-pc07";
  const std::string settings = read.Settings;
  const TRows expected{
      kHeader,
      {pupil, time, machine, "よみとる", settings, "1", "-5", "-5", "○", ""},
      {pupil, time, machine, "よみとる", settings, "2", "12", "18", "×", "反対から 数えた"},
      {pupil, time, machine, "よみとる", settings, "3", "30", "", "こたえなし", ""},
      {pupil, time, machine, "よみとる", settings, "4", "0", "ぜろ", "すうじでない", ""},
      {pupil, time, machine, "よみとる", settings, "5", "25", "25", "", ""},
      {pupil, time, machine, "よみとる", settings, "6", "-13", "13", "×", "マイナスの まちがい"},
      {"あおい", time, machine, "あらわす", set.Settings, "1", "12", "14", "×", "1目もり ずれ"},
      {"あおい", time, machine, "あらわす", set.Settings, "2", "12", "22", "×", "となりの 数字"},
      {"あおい", time, machine, "あらわす", set.Settings, "3", "30", "7", "×", "その他"},
  };
  EXPECT_EQ(*rows, expected);
}

// A day's hour, change and weather read as the sheet writes them; its temperatures as numbers.
TEST(ResultsCsv, WritesADaysAnswersAsTheSheetDoes) {
  const std::string time = "2026-12-15T09:40:02+09:00";
  TRoundRecord day = SampleRecord("そら", time);
  day.Exercise = exDay;
  day.Answers.assign(kDayQuestionCount, {});
  day.Answers[kDayFirstPoint - 1] = {14, "16", mkWrong};
  day.Answers[kDayHottestQuestion - 1] = {13, "14", mkWrong};
  day.Answers[kDayChangeQuestion - 1] = {6, "６ど", mkRight};
  day.Answers[kDayWeatherQuestion - 1] = {wtSunny, std::to_string(wtCloudy), mkWrong};
  const std::optional<TRows> rows = ParsedBody(ResultsCsv({day}));
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u + kDayQuestionCount);
  const auto from = [&](int question) { return std::vector<std::string>((*rows)[question].begin() + 3, (*rows)[question].end()); };
  EXPECT_EQ(from(kDayFirstPoint), (std::vector<std::string>{"いちにちの きおん", day.Settings, "7", "14", "16", "×", "反対から 数えた"}));
  EXPECT_EQ(from(kDayHottestQuestion), (std::vector<std::string>{"いちにちの きおん", day.Settings, "13", "13時", "14時", "×", ""}));
  EXPECT_EQ(from(kDayChangeQuestion), (std::vector<std::string>{"いちにちの きおん", day.Settings, "14", "6度", "6度", "○", ""}));
  EXPECT_EQ(from(kDayWeatherQuestion), (std::vector<std::string>{"いちにちの きおん", day.Settings, "15", "晴れ", "くもり", "×", ""}));
}

TEST(ResultsCsv, HasTheHeaderAloneWithoutRecords) { EXPECT_EQ(ParsedBody(ResultsCsv({})), TRows{kHeader}); }

struct GuardCase {
  std::string Typed;
  std::string Cell;
};

// What a spreadsheet would run as a formula is kept as text; a temperature stays a number.
TEST(ResultsCsv, KeepsTypedTextFromBecomingAFormula) {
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
    TRoundRecord record = SampleRecord(c.Typed, "2026-12-15T09:40:02+09:00");
    record.Settings = c.Typed;
    record.Answers = {{1, c.Typed, mkWrong}};
    const std::optional<TRows> rows = ParsedBody(ResultsCsv({record}));
    ASSERT_TRUE(rows.has_value()) << c.Typed;
    ASSERT_EQ(rows->size(), 2u) << c.Typed;
    const std::vector<std::string>& row = (*rows)[1];
    EXPECT_EQ(row[0], c.Cell) << "name " << c.Typed;
    EXPECT_EQ(row[4], c.Cell) << "settings " << c.Typed;
    EXPECT_EQ(row[7], c.Cell) << "response " << c.Typed;
  }
}

}  // namespace
