/*
 * Converts between points and negative pixel heights: 9 points is a Height of -12.
 */
#include "Font.h"

#include "Types.h"

int TFont::Size() const { return -MulDiv(Height, 72, 96); }

void TFont::SetSize(int points) { Height = -MulDiv(points, 96, 72); }
