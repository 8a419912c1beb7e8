#pragma once

#include <array>
#include <string>
#include <vector>

#include "Exercise.h"
#include "SheetSettings.h"
#include "Types.h"

class TPrintJob;

// The answer key of a class set, on pages of its own after the sheets: a heading with
// the date, the settings' summary and page numbers when it runs over pages.

// The place of entry `at` of `count` on the key's pages of `perPage` entries each; each
// page's first entry starts the page with its heading: "こたえ", the date, the settings'
// summary, and "page/pages" when there is more than one.
int KeyPlace(TPrintJob& job, std::size_t at, std::size_t count, int perPage, const TSheetSettings& settings);

// For read sheets: a ruled table, a row per sheet, a column per gauge.
void PrintReadingKey(TPrintJob& job, const std::vector<TAskedValues>& answers,
                     const TSheetSettings& settings);

// For set sheets: each sheet's six gauges drawn reduced with the right columns, with the
// sheets' looks, several sheets to a page, numbered as the sheets are.
void PrintSetKey(TPrintJob& job, const std::vector<TAskedValues>& targets, const TSheetSettings& settings);

// Where the set key draws gauge i (0 to 5) of the sheet at `place` (0 onwards on its
// page), in page units, and at what scale; for readers of the page.
struct TSetKeyPlace {
  TPoint TopLeft;
  double Scale;
};
TSetKeyPlace SetKeyGaugePlace(int place, int gauge, int pageWidth, int pageHeight);
constexpr int kSetKeySheetsPerPage = 6;
