#pragma once

// A practice round's thermometers and graph, as every view of a sitting shows them: the
// practice window and the class's pages.
constexpr int kPracticeGaugeHeight = 540;
constexpr int kPracticeGraphWidth = 460, kPracticeGraphHeight = 560;
// A wrong column's right height must be seen at a glance.
constexpr int kPracticeMarkerThickness = 3;
