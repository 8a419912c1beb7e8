#include "QtConvert.h"

#include <cstdlib>

#include "VirtualKeys.h"

QColor ToQColor(TColor color) {
  const TRGB rgb = ColorToRGB(color);
  return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

namespace {

// The layout was drawn for the advances of its two faces; these installed faces match
// them (half-width digits, an ideographic space of two thirds of an em). See
// docs/fonts.md for the measurements.
QString InstalledFace(const std::string& layoutFace) {
  if (layoutFace == kProportionalGothic) return QStringLiteral("Ume P Gothic C4");
  if (layoutFace == kFixedGothic) return QStringLiteral("Ume Gothic C4");
  return ToQString(layoutFace);
}

}  // namespace

QFont ToQFont(const TFont& font) {
  QFont result(InstalledFace(font.Name));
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

int ToVirtualKey(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VK_RETURN;
    case Qt::Key_Escape:
      return VK_ESCAPE;
    case Qt::Key_Space:
      return VK_SPACE;
    case Qt::Key_PageUp:
      return VK_PRIOR;
    case Qt::Key_PageDown:
      return VK_NEXT;
    case Qt::Key_Up:
      return VK_UP;
    case Qt::Key_Down:
      return VK_DOWN;
    case Qt::Key_Left:
      return VK_LEFT;
    case Qt::Key_Right:
      return VK_RIGHT;
    case Qt::Key_Delete:
      return VK_DELETE;
    case Qt::Key_Backspace:
      return VK_BACK;
    case Qt::Key_F11:
      return VK_F11;
    default:
      return qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z ? qtKey : 0;
  }
}
