#pragma once

#include <QFontMetricsF>
#include <QStringList>

// The text's lines, each as wide as fits `width`, broken at its line breaks and at its
// spaces only: a word is never split, as Qt splits Japanese between any two letters. A
// word wider than `width` stands alone on its line.
QStringList BrokenAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width);
