#pragma once

#include <string_view>

#include "Roster.h"

// One class from the 名簿 that a school's system exports as a spreadsheet's CSV: a header
// row (among the first ten) with 出席番号 and 氏名 or 名前, and maybe ふりがな (or かな,
// フリガナ, よみがな), 在籍 (転出 for a pupil who left) and ID; UTF-8 with or without its
// mark, UTF-16 or Shift_JIS (TextAsUtf8). Refused as one English line naming the row and
// the problem: no header, a number that is none or given twice, a row without a name,
// two pupils of one name. The class list in a class folder is such a file (RosterFile.h).
TRosterRead ReadMeiboCsv(std::string_view bytes);
