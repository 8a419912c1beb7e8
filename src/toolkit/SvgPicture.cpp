/*
 * Renders a control to SVG text in memory, and derives names from content by hashing. PaintToSvg
 * has the control paint itself onto a surface over the SVG generator, then cuts the generator's
 * title and description from the finished text.
 */
#include "SvgPicture.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QPainter>
#include <QSvgGenerator>

#include "PaintedControl.h"
#include "PainterSurface.h"

std::string PaintToSvg(TPaintedControl& control) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  generator.setSize(QSize(control.Width(), control.Height()));
  generator.setViewBox(QRect(0, 0, control.Width(), control.Height()));
  {
    // The painter must end before the buffer is read, since the generator writes its document when
    // painting ends; the inner scope sees to that.
    QPainter painter(&generator);
    TPainterSurface surface(painter, TPainterSurface::txOutlines);
    control.PaintTo(surface);
  }
  std::string svg = buffer.data().toStdString();
  // The generator's own title and description would be read out as the picture's name.
  for (const char* element : {"title", "desc"}) {
    const std::string open = std::string("<") + element + ">", close = std::string("</") + element + ">";
    const std::size_t from = svg.find(open), to = svg.find(close);
    if (from != std::string::npos && to != std::string::npos && to > from) svg.erase(from, to + close.size() - from);
  }
  return svg;
}

std::string ContentName(const std::string& content) {
  const QByteArray digest = QCryptographicHash::hash(QByteArrayView(content.data(), static_cast<qsizetype>(content.size())),
                                                     QCryptographicHash::Sha256);
  // 16 bytes give a name of 32 hex digits.
  return digest.first(16).toHex().toStdString();
}
