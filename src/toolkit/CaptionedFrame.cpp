/*
 * Paints a group frame whose top line runs at half the font's height, so that it passes behind the
 * caption. Without a title only the frame is painted.
 */
#include "CaptionedFrame.h"

#include <QPainter>
#include <QStyle>

namespace {
constexpr int kCaptionLeft = 8;
constexpr int kCaptionPadding = 2;
}  // namespace

int CaptionedFrame::FrameTop() const { return fontMetrics().height() / 2; }

void CaptionedFrame::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int top = FrameTop();
  // An etched frame: a dark line with a light one beside it.
  const QRect frame(0, top, width() - 2, height() - top - 2);
  painter.setPen(palette().color(QPalette::Mid));
  painter.drawRect(frame);
  painter.setPen(palette().color(QPalette::Light));
  painter.drawRect(frame.translated(1, 1));
  if (title().isEmpty()) return;
  const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextSingleLine;
  // Measured with the same flags as it is drawn with, so that the box fits the text.
  QRect caption = fontMetrics().boundingRect(QRect(kCaptionLeft, 0, width(), height()), flags, title());
  caption.adjust(-kCaptionPadding, 0, kCaptionPadding, 0);
  // The fill blanks the frame lines behind the caption, so it comes after them and before the
  // text.
  painter.fillRect(caption, palette().color(backgroundRole()));
  style()->drawItemText(&painter, caption.adjusted(kCaptionPadding, 0, 0, 0), flags, palette(), isEnabled(),
                        title(), QPalette::WindowText);
}
