#pragma once

#include <array>
#include <vector>

#include "DayTemperatures.h"
#include "Exercise.h"
#include "PdfFile.h"

// Reading a printed class set back: what the key says and what the gauges show.
using TAnswers = TAskedValues;

// The six answers of every sheet, row by row, as the key page prints them.
std::vector<TAnswers> KeyAnswers(const PdfFile& pdf, int keyPage, const char* unit);
// What the six gauges of a printed sheet show: the top of each liquid column, read off
// the page picture and mapped back through the gauge's own scale.
TAnswers PaintedValues(const PdfFile& pdf, int page, int scaleMin, int scaleMax);
// What the six reduced gauges of the sheet at `place` on a set key page show, read the
// same way; the page has 10 mm margins.
TAnswers SetKeyValues(const PdfFile& pdf, int page, int place, int scaleMin, int scaleMax);
// What the six thermometers of a printed day sheet show, read the same way on their scale.
TAnswers DaySheetValues(const PdfFile& pdf, int page, const TScale& scale);
// The temperatures written in the table of the sheet at `place` on a day key page.
TAnswers DayKeyTable(const PdfFile& pdf, int page, int place);
// How far apart, in millimetres on paper, the ten-degree lines of a printed day sheet's
// first thermometer stand: the gaps between neighbouring ones, top first.
std::vector<double> DaySheetTensApart(const PdfFile& pdf, int page);
// The temperatures that the graph of the sheet at `place` on a day key page shows: each
// hour's dot, found down the hour's line, mapped back through the graph's side.
TAnswers DayKeyPoints(const PdfFile& pdf, int page, int place, const TDayGraphRange& range);
