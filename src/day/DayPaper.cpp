/*
 * Keeps copies of the sheet's content, place and unit, and paints them over a white ground
 * whenever the control is drawn again.
 */
#include "DayPaper.h"

void TDayPaper::SetContent(const TDaySheetContent& content, const TDaySheetPlace& place, const std::string& unit) {
  FContent = content;
  FPlace = place;
  FUnit = unit;
  Invalidate();
}

void TDayPaper::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, clWhite, 1};
  canvas.Brush = {bsSolid, clWhite};
  canvas.Rectangle(0, 0, Width(), Height());
  PaintDayPaper(canvas, FPlace, FContent, FUnit, kGraphLettering);
}
