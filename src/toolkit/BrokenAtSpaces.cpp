/*
 * Wraps each paragraph greedily, filling a line with words while they fit the width.
 */
#include "BrokenAtSpaces.h"

QStringList BrokenAtSpaces(const QString& text, const QFontMetricsF& metrics, qreal width) {
  QStringList lines;
  for (const QString& paragraph : text.split('\n')) {
    QString line;
    for (const QString& word : paragraph.split(' ')) {
      const QString longer = line.isEmpty() ? word : line + ' ' + word;
      // The first word is taken whatever its width, so an overlong one overhangs instead of
      // leaving an empty line.
      if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
        lines << line;
        line = word;
      } else {
        line = longer;
      }
    }
    lines << line;
  }
  return lines;
}
