/*
 * Reads CSV in one pass, a field per turn of the outer loop, and gives either all the rows or a
 * reason and no rows.
 */
#include "CsvRows.h"

TCsvRows ReadCsvRows(std::string_view text, std::size_t maxRows, std::size_t maxFields) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  TCsvRows csv;
  const auto refuse = [&csv](std::string why) {
    csv.Why = std::move(why);
    // Taken before the rows are cleared: with two rows finished, the problem is in row 3.
    csv.RowOfProblem = csv.Rows.size() + 1;
    csv.Rows.clear();
    return csv;
  };
  std::vector<std::string> row;
  std::string field;
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '"') {
      for (++at;; ++at) {
        if (at == text.size()) return refuse("a quoted field is not closed");
        if (text[at] != '"') field += text[at];
        else if (at + 1 < text.size() && text[at + 1] == '"') field += text[++at];
        else break;
      }
      ++at;
      if (at < text.size() && text[at] != ',' && text[at] != '\n' &&
          !(text[at] == '\r' && text.substr(at, 2) == "\r\n"))
        return refuse("text after a quoted field's closing quote");
    } else {
      while (at < text.size() && text[at] != ',' && text[at] != '\n' && text.substr(at, 2) != "\r\n") {
        if (text[at] == '"') return refuse("a quote inside a field that is not quoted");
        field += text[at++];
      }
    }
    row.push_back(std::move(field));
    field.clear();
    if (row.size() > maxFields) return refuse("more than " + std::to_string(maxFields) + " fields");
    if (at < text.size() && text[at] == ',') {
      ++at;
      // A comma that ends the text still opens one last, empty field; without this the loop would
      // stop and lose the row.
      if (at == text.size()) row.emplace_back();
      else continue;
    }
    // A CR here is known to start a CRLF, since a lone one was taken into its field or refused.
    if (at < text.size()) at += text[at] == '\r' ? 2 : 1;
    if (csv.Rows.size() == maxRows) return refuse("more than " + std::to_string(maxRows) + " rows");
    csv.Rows.push_back(std::move(row));
    row.clear();
  }
  return csv;
}
