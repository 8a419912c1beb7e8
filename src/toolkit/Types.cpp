/*
 * Scales an int by a fraction in 64 bits, so that the product cannot overflow before the division.
 */
#include "Types.h"

#include <climits>

int MulDiv(int a, int b, int c) {
  if (c == 0) return 0;
  const long long product = static_cast<long long>(a) * b;
  const long long half = (c > 0 ? c : -static_cast<long long>(c)) / 2;
  const bool negative = (product < 0) != (c < 0);
  // Rounding works on the magnitude: -7 * 1 / 2 gives (7 + 1) / 2 = 4, then -4.
  const long long magnitude = (product < 0 ? -product : product) + half;
  const long long divisor = c < 0 ? -static_cast<long long>(c) : c;
  const long long result = (negative ? -1 : 1) * (magnitude / divisor);
  if (result > INT_MAX || result < INT_MIN) return -1;
  return static_cast<int>(result);
}
