// The floor for headless printing: a Qt program that only starts offscreen and writes one
// blank A4 page to a PDF file.
#include <QGuiApplication>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  return painter.end() ? 0 : 1;
}
