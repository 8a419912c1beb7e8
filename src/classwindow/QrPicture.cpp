/*
 * Keeps a text with its QR modules and paints them as black squares, centred on white.
 */
#include "QrPicture.h"

#include <algorithm>

#include "Canvas.h"
#include "QrCode.h"

TQrPicture::TQrPicture(TComponent* AOwner) : TCustomControl(AOwner) { SetColor(clWhite); }

void TQrPicture::SetText(const std::string& text) {
  FText = text;
  FModules = QrModules(text);
  Invalidate();
  AccessibleTextChanged();
}

std::optional<std::string> TQrPicture::AccessibleText() const { return "QRコード " + FText; }

int TQrPicture::ModuleSize() const {
  if (FModules.empty()) return 0;
  const int modules = static_cast<int>(FModules.size()) + 2 * kQuietZone;
  // Rounded down to whole pixels: 25 modules and the border of 4 on each side make 33, so 430
  // pixels give 13 each. A control too small for that still gets 1.
  return std::max(1, std::min(Width(), Height()) / modules);
}

void TQrPicture::Paint() {
  TCanvas& canvas = Canvas();
  canvas.Pen = {psSolid, clWhite, 1};
  canvas.Brush = {bsSolid, clWhite};
  canvas.Rectangle(0, 0, Width(), Height());
  const int size = ModuleSize();
  if (size == 0) return;
  const int side = static_cast<int>(FModules.size()) * size;
  // What the rounding leaves over goes to the border: 25 modules of 13 are 325, so 430 leaves 52
  // before the code.
  const int left = (Width() - side) / 2, top = (Height() - side) / 2;
  canvas.Pen = {psSolid, clBlack, 1};
  canvas.Brush = {bsSolid, clBlack};
  for (std::size_t row = 0; row < FModules.size(); ++row)
    for (std::size_t column = 0; column < FModules[row].size(); ++column)
      if (FModules[row][column]) {
        const int x = left + static_cast<int>(column) * size, y = top + static_cast<int>(row) * size;
        canvas.Rectangle(x, y, x + size, y + size);
      }
}
