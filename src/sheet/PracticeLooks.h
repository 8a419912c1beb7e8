#pragma once

// A practice round's thermometer, as every view of a sitting shows it: the practice
// window's and the class's pages.
constexpr int kPracticeGaugeHeight = 540;
// A wrong column's right height must be seen at a glance.
constexpr int kPracticeMarkerThickness = 3;
