/*
 * Encodes a text with libqrencode and copies the symbol into rows of booleans, so that callers
 * never hold the library's memory.
 */
#include "QrCode.h"

#include <qrencode.h>

#include <memory>

std::vector<std::vector<bool>> QrModules(const std::string& text) {
  // Medium correction: a code on a projector, photographed from a pupil's seat.
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
  std::vector<std::vector<bool>> modules;
  if (!code) return modules;
  const int width = code->width;
  for (int row = 0; row < width; ++row) {
    std::vector<bool> line;
    // The library packs several flags into each module's byte; the lowest bit alone says dark.
    for (int column = 0; column < width; ++column) line.push_back(code->data[row * width + column] & 1);
    modules.push_back(std::move(line));
  }
  return modules;
}
