#pragma once

#include <string>

#include "Color.h"

// Faces of the layout; the toolkit maps them to installed faces wherever a font is made.
inline const std::string kProportionalGothic = "ＭＳ Ｐゴシック";
inline const std::string kFixedGothic = "ＭＳ ゴシック";

// A logical font. A negative Height asks for that many pixels of character height;
// Size is in points at 96 pixels per inch.
struct TFont {
  std::string Name = kProportionalGothic;
  int Height = -12;
  bool Underline = false;
  TColor Color = clWindowText;

  int Size() const;
  void SetSize(int points);
  bool operator==(const TFont&) const = default;
};
