#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The rows of a CSV text as RFC 4180 has them: fields apart by commas, rows ended by CRLF
// or LF, a field in double quotes holding commas, quotes doubled and line ends; a UTF-8
// byte-order mark at the start left out. A row is counted from 1 (the header), as a
// spreadsheet numbers it when no field spans lines.
struct TCsvRows {
  std::vector<std::vector<std::string>> Rows;
  // Empty when read; else why not, with the row (RowOfProblem).
  std::string Why;
  std::size_t RowOfProblem = 0;
};
TCsvRows ReadCsvRows(std::string_view text, std::size_t maxRows = 100000, std::size_t maxFields = 256);
