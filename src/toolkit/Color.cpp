/*
 * Splits a stored colour into its parts, red in the lowest byte: 0x00FF0000 gives {0, 0, 255}.
 */
#include "Color.h"

TRGB ColorToRGB(TColor color) {
  switch (color) {
    case clWindow:
      return {255, 255, 255};
    case clWindowText:
      return {0, 0, 0};
    case clBtnFace:
      return {240, 240, 240};
    default:
      break;
  }
  // System colours not listed above come out black.
  if (color & clSystemColor) return {0, 0, 0};
  return {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
          static_cast<int>((color >> 16) & 0xFF)};
}
