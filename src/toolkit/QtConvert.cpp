#include "QtConvert.h"

#include <cstdlib>

QColor ToQColor(TColor color) {
  const TRGB rgb = ColorToRGB(color);
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QFont ToQFont(const TFont& font) {
  QFont result(ToQString(font.Name));
  // A positive height includes the internal leading; both ask for about that many pixels.
  result.setPixelSize(font.Height == 0 ? 12 : std::abs(font.Height));
  result.setUnderline(font.Underline);
  // The mapped faces hold every character the program writes, so no fallback faces
  // need to be looked up.
  result.setStyleStrategy(QFont::NoFontMerging);
  return result;
}

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

std::string FromQString(const QString& text) { return text.toStdString(); }

void InstallFontSubstitutions() {
  QFont::insertSubstitution(ToQString(kProportionalGothic), "IPAPGothic");
  QFont::insertSubstitution(ToQString(kFixedGothic), "IPAGothic");
}
