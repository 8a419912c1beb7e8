#include "DayPaper.h"

void TDayPaper::SetContent(const TDaySheetContent& content, const TDaySheetPlace& place) {
  FContent = content;
  FPlace = place;
  Invalidate();
}

void TDayPaper::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, clWhite, 1};
  canvas.Brush = {bsSolid, clWhite};
  canvas.Rectangle(0, 0, Width(), Height());
  PaintDayPaper(canvas, FPlace, FContent);
}
