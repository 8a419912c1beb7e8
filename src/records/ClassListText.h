#pragma once

#include <string>
#include <string_view>
#include <vector>

// A line of a class list that was left out, counted from 1, with its name as cleaned.
struct TListLine {
  int Line = 0;
  std::string Name;
};

// The names in a class list's text (UTF-8, with or without a byte-order mark, LF or CRLF):
// one a line, each cleaned (CleanedName), blank lines left out. A name on an earlier line
// again, or a line that held only what shows nothing, is left out and named, so that the
// teacher hears of it.
struct TClassListText {
  std::vector<std::string> Names;
  std::vector<TListLine> Repeated;
  std::vector<int> ShowingNothing;
};
TClassListText ClassListNames(std::string_view text);
