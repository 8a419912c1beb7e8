/*
 * Reads one class from a spreadsheet's CSV: the bytes are decoded, split into rows, searched for a
 * header, and then turned into pupils row by row. The first problem ends the reading, and refuse
 * then hands back a reason and no class. Numbers and names must be unique only among pupils still
 * in the class. Headings and fields are compared as CleanedName gives them, so stray spaces or
 * invisible characters do not matter.
 */
#include "MeiboCsv.h"

#include <algorithm>
#include <map>
#include <optional>

#include "CleanName.h"
#include "CsvRows.h"
#include "OneLine.h"
#include "TextDecoding.h"

namespace {

constexpr std::size_t kHeaderWithin = 10;

// The column of the first of the names that the header has, so that a 出席番号 is taken
// before a mere 番号 wherever they stand.
std::optional<std::size_t> ColumnOf(const std::vector<std::string>& header,
                                    std::initializer_list<std::string_view> names) {
  // Headings are cleaned once, then the wanted names are tried in their order of preference, so
  // the order of the list decides and not that of the columns.
  std::vector<std::string> cleaned;
  for (const std::string& heading : header) cleaned.push_back(CleanedName(heading));
  for (const std::string_view name : names)
    if (const auto at = std::find(cleaned.begin(), cleaned.end(), name); at != cleaned.end())
      return static_cast<std::size_t>(at - cleaned.begin());
  return std::nullopt;
}

// A 出席番号 as spreadsheets write it, in ASCII or full-width digits; 0 for none, -1 for
// text that is no number from 1 to 9999.
int NumberOf(const std::string& text) {
  const std::string cleaned = CleanedName(text);
  if (cleaned.empty()) return 0;
  std::string digits;
  for (std::size_t at = 0; at < cleaned.size();) {
    if (cleaned[at] >= '0' && cleaned[at] <= '9') {
      // Full-width ０ to ９ are the bytes EF BC 90 to EF BC 99, so the third byte less 0x90 is the
      // digit: "１２" becomes "12".
      digits += cleaned[at++];
    } else if (cleaned.compare(at, 2, "\xEF\xBC") == 0 && at + 2 < cleaned.size() &&
               static_cast<unsigned char>(cleaned[at + 2]) >= 0x90 &&
               static_cast<unsigned char>(cleaned[at + 2]) <= 0x99) {
      digits += static_cast<char>('0' + (static_cast<unsigned char>(cleaned[at + 2]) - 0x90));
      at += 3;
    } else {
      return -1;
    }
  }
  // Checked before stoi, which then cannot overflow. Leading zeros count towards the four: "0012"
  // is 12, "00012" is refused.
  if (digits.size() > 4) return -1;
  const int number = std::stoi(digits);
  return number == 0 ? -1 : number;
}

// A column the header lacks and a row too short to reach it both read as empty, so optional
// columns need no test of their own.
std::string Field(const std::vector<std::string>& row, std::optional<std::size_t> column) {
  return column && *column < row.size() ? row[*column] : std::string();
}

}  // namespace

TRosterRead ReadMeiboCsv(std::string_view bytes) {
  TRosterRead read;
  const auto refuse = [&read](std::size_t row, const std::string& problem) {
    // Row 0 stands for a problem of the whole file and is left out of the message.
    read.Why = (row ? "row " + std::to_string(row) + ": " : std::string()) + problem;
    read.Classes.clear();
    return read;
  };
  const std::optional<std::string> text = TextAsUtf8(bytes);
  if (!text) return refuse(0, "not text (binary, or an encoding this system cannot read)");
  const TCsvRows csv = ReadCsvRows(*text);
  if (!csv.Why.empty()) return refuse(csv.RowOfProblem, csv.Why);
  std::size_t headerRow = 0;
  std::optional<std::size_t> number, name, kana, left, id;
  // Title lines above the header are passed over. Both columns must be in the same row, as each
  // turn overwrites what the last one found; headerRow keeps the row where the search stopped.
  for (; headerRow < csv.Rows.size() && headerRow < kHeaderWithin; ++headerRow) {
    const auto& header = csv.Rows[headerRow];
    // 「番号」 alone is the 出席番号 in a class's own list; a 学籍番号 is not.
    number = ColumnOf(header, {"出席番号", "番号"});
    name = ColumnOf(header, {"氏名", "名前", "なまえ", "児童氏名", "児童名"});
    if (number && name) break;
  }
  if (!number || !name)
    return refuse(0, "no header row with 出席番号 (or 番号) and 氏名 (or 名前) in the first ten rows");
  const auto& header = csv.Rows[headerRow];
  kana = ColumnOf(header, {"ふりがな", "フリガナ", "かな", "よみがな", "ヨミガナ", "氏名かな", "氏名カナ",
                           "氏名ふりがな"});
  left = ColumnOf(header, {"在籍"});
  id = ColumnOf(header, {"ID"});

  TRosterClass taken;
  std::map<int, std::size_t> numbers;
  std::map<std::string, std::size_t> names;
  for (std::size_t i = headerRow + 1; i < csv.Rows.size(); ++i) {
    const auto& row = csv.Rows[i];
    const std::size_t rowNumber = i + 1;
    // Rows of empty cells, which spreadsheets leave below a table, are skipped but still counted
    // in rowNumber.
    if (std::all_of(row.begin(), row.end(),
                    [](const std::string& field) { return CleanedName(field).empty(); }))
      continue;
    TRosterPupil pupil;
    pupil.Number = NumberOf(Field(row, number));
    if (pupil.Number < 0)
      return refuse(rowNumber,
                    "出席番号 " + QuotedValue(Field(row, number)) + " is no number from 1 to 9999");
    pupil.Name = CleanedName(Field(row, name));
    if (pupil.Name.empty()) return refuse(rowNumber, "the pupil's name is empty or shows nothing");
    pupil.Kana = CleanedName(Field(row, kana));
    pupil.Id = CleanedName(Field(row, id));
    pupil.Left = CleanedName(Field(row, left)) == "転出";
    // A pupil who left may share a number or a name with one who is here, and is kept in the
    // roster all the same.
    if (!pupil.Left) {
      // Number 0 means none was given, so several pupils may go without one.
      if (pupil.Number && !numbers.emplace(pupil.Number, rowNumber).second)
        return refuse(rowNumber, "出席番号 " + std::to_string(pupil.Number) + " is given twice");
      // A failed emplace keeps the earlier entry, which is how the message can name the row that
      // had the name first.
      if (!names.emplace(pupil.Name, rowNumber).second)
        return refuse(rowNumber, "the name of row " + std::to_string(names.at(pupil.Name)) +
                                     " again, which the records could not tell apart");
    }
    taken.Pupils.push_back(std::move(pupil));
  }
  // Counts only pupils still here: a list in which everyone is 転出 is refused too.
  if (names.empty()) return refuse(0, "no pupils");
  SortRoster(taken.Pupils);
  read.Classes.push_back(std::move(taken));
  return read;
}
