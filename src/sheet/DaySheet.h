#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Canvas.h"
#include "DayTemperatures.h"
#include "SheetSettings.h"
#include "Thermometer.h"
#include "Types.h"

class TPrintJob;

// The day sheet: a school day's six thermometers under their hours, a table to fill in, a
// line-graph grid to draw in and three questions, on an A4 landscape page; and its key.

// A sheet's place on the page, in page units: its top-left corner and its scale (1: the
// whole page within the margins). The sheet draws in its own units, so placed.
using TDaySheetPlace = TScaling;

// The sheet's looks for a day's thermometers, on the day's own scale (DayScale) and
// numbered so that two numbers show (DayNumberInterval): every window and page that shows
// a day's thermometers takes them from here.
TThermometerLooks DayGaugeLooks(const TThermometerLooks& looks, const TDay& day);

// Where the sheet so placed draws thermometer i (0: 9時): its top-left corner and scale.
TDaySheetPlace DayGaugePlace(const TDaySheetPlace& sheet, int gauge);

// The point of hour i (0: 9時) at a temperature on the graph, in the sheet's units; and
// on a sheet so placed.
TPointF DayGraphAt(const TDayGraphRange& range, int hour, int value);
TPoint DayGraphPoint(const TDaySheetPlace& place, const TDayGraphRange& range, int hour, int value);

// The hour and the degree nearest to a point, wherever it lies: the hour whose column
// holds it, the degree on the side's line nearest to it, both kept inside the graph.
struct TDayGraphSpot {
  int Hour = 0;  // 0: 9時
  int Value = 0;
  bool operator==(const TDayGraphSpot&) const = default;
};
TDayGraphSpot DayGraphSpotAt(const TDaySheetPlace& place, const TDayGraphRange& range, TPoint at);

// How the graph is lettered, in the sheet's units: the height of its numbers and of its
// units' captions, how far the side's numbers stand from the side, and its title's height.
// A window that shows the graph smaller than paper does gives it larger lettering; each
// text then grows away from the grid, so that it stays clear of the lines.
struct TDayGraphLettering {
  int Numbers = 14;
  int Gap = 6;
  int Title = 20;
};
constexpr TDayGraphLettering kPrintedGraph{};

// The graph alone, as a window shows it to be drawn in: its grid with its captions and
// title, the points given (none for an hour without) and the lines between neighbours.
using TDayPoints = std::array<std::optional<int>, kGaugeCount>;
// A point's dot and the line between neighbours, in the sheet's units.
constexpr int kDayGraphDotRadius = 5, kDayGraphLineWidth = 2;
void PaintDayGraph(TCanvas& canvas, const TDaySheetPlace& place, const TDayGraphRange& range,
                   const TDayPoints& points, const std::string& unit, const TDayGraphLettering& lettering);
// Where the graph and its captions lie on the sheet at scale 1: within the sheet's width as
// printed, beyond it where larger lettering needs the room.
TRect DayGraphBox(const TDayGraphLettering& lettering);

struct TDaySheetContent {
  TDay Day;
  std::string NameLine;   // the sheet's date-and-name line; none on the key
  int Number = 0;         // the sheet's number in a class set
  bool Answers = false;   // for the key: the table filled, the graph drawn, the answers
  // Hours whose reading and point are shown without the rest, on the classroom's screen.
  std::array<bool, kGaugeCount> ShownHours{};
  bool Shows(int hour) const { return Answers || ShownHours[static_cast<std::size_t>(hour)]; }
};
void PaintDaySheet(TPrintJob& job, const TDaySheetPlace& place, const TDaySheetContent& content,
                   const TSheetSettings& settings);
// The sheet without its thermometers, which a window shows as controls of their own at
// DayGaugePlace, its graph so lettered.
void PaintDayPaper(TCanvas& canvas, const TDaySheetPlace& place, const TDaySheetContent& content,
                   const std::string& unit, const TDayGraphLettering& lettering);
// The blank of hour i's temperature in the table of a sheet so placed.
TRect DayTableCell(const TDaySheetPlace& place, int hour);
// The sheet's size at scale 1: an A4 landscape page within 10 mm margins, in page units.
constexpr int kDaySheetWidth = 1047, kDaySheetHeight = 718;

// The key: each sheet filled in, reduced, several to a page after the sheets, numbered as
// the sheets are, with page numbers when it runs over pages.
void PrintDayKey(TPrintJob& job, const std::vector<TDay>& days, const TSheetSettings& settings);
constexpr int kDayKeySheetsPerPage = 4;
// Where the key draws the sheet at `place` (0 onwards on its page).
TDaySheetPlace DayKeyPlace(int place);

// Question kDayHottestQuestion, kDayChangeQuestion or kDayWeatherQuestion, numbered, as the
// sheet asks it of this day.
std::string DayQuestion(int question, const TDay& day, const std::string& unit);
