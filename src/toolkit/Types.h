#pragma once

#include <cstdint>
#include <functional>

// The component library's basic types, shared by every layer above the toolkit.

class TObject {
 public:
  virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

struct TPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const TPoint&) const = default;
};

// A point between pixels, such as one of a drawing's own units before they are scaled.
struct TPointF {
  double X = 0;
  double Y = 0;
  bool operator==(const TPointF&) const = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  bool operator==(const TRect&) const = default;
};

// (a * b) / c rounded to the nearest whole number, halves away from zero; 0 when c is
// 0 and -1 when the result does not fit an int, as the platform call does.
int MulDiv(int a, int b, int c);
