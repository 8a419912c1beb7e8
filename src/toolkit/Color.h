#pragma once

#include <cstdint>

// A colour as the component library stores it: 0x00BBGGRR for an RGB value, or a
// system colour with the top bit set.
using TColor = std::uint32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}

constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clGray = RGB(128, 128, 128);
constexpr TColor clWhite = RGB(255, 255, 255);

constexpr TColor clSystemColor = 0x80000000u;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clBtnFace = clSystemColor | 15;

struct TRGB {
  int Red;
  int Green;
  int Blue;
  bool operator==(const TRGB&) const = default;
};

// System colours resolve to fixed values so that screen, paper and tests agree.
TRGB ColorToRGB(TColor color);
