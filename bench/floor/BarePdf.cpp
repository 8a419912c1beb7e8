// The floor for printing: a Qt program that writes the sheet's words at their places in the
// sheet's faces, with six scales' rules, on as many A4 landscape pages as asked.
// usage: bare_pdf FILE PAGES
#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>

namespace {

// Draws a fixed sheet of six thermometer scales with QPainter and repeats it for the asked number
// of PDF pages. main sets the page layout and a resolution of 96 before the painter opens the
// writer, so DrawSheet's coordinates are units of 1/96 inch. The painter is the only state passed
// between them, and its font and pen carry over from one page to the next.
void DrawSheet(QPainter& painter) {
  QFont heading("Ume P Gothic C4", 28);
  QFont small("Ume Gothic C4", 9);
  painter.setFont(heading);
  painter.drawText(QPointF(40, 70), "何度でしょう。");
  painter.setFont(small);
  painter.drawText(QPointF(60, 30), "なん ど");
  painter.drawText(QPointF(560, 70), "月       日（            ）なまえ");
  for (int gauge = 0; gauge < 6; ++gauge) {
    const double left = 40 + gauge * 168;
    painter.setPen(Qt::black);
    painter.drawRect(QRectF(left + 66, 110, 16, 560));
    painter.drawEllipse(QPointF(left + 74, 690), 18, 18);
    painter.fillRect(QRectF(left + 70, 400, 8, 290), Qt::red);
    for (int degree = -20; degree <= 50; ++degree) {
      // One degree is 7.5 units, counted up from -20 at 640: 0 degrees lies at 490 and 50 at 115,
      // just inside the tube's top at 110.
      const double y = 640 - (degree + 20) * 7.5;
      const double length = degree % 10 == 0 ? 14 : degree % 5 == 0 ? 10 : 6;
      painter.drawLine(QPointF(left + 66 - length, y), QPointF(left + 66, y));
      painter.drawLine(QPointF(left + 82, y), QPointF(left + 82 + length, y));
      if (degree % 10 == 0) {
        painter.drawText(QPointF(left + 20, y + 4), QString::number(degree));
        painter.drawText(QPointF(left + 100, y + 4), QString::number(degree));
      }
    }
    painter.drawText(QPointF(left + 20, 100), "度");
    painter.drawText(QPointF(left + 110, 100), "度");
    painter.drawRect(QRectF(left + 30, 730, 90, 36));
    painter.drawText(QPointF(left + 124, 760), "度");
  }
  painter.drawText(QPointF(40, 800), "Vennicortt02");
  painter.drawText(QPointF(200, 800),
                   "目盛の数字:10度ごと, 線:1度ごと, 目盛の最大値:50, 温度の最大値:50, 乱数発生の刻み:5度, "
                   "棒の色:赤, 単位:度");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  // Qt picks its platform when the application object is built, so this must come first; no
  // display is then needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
  writer.setResolution(96);
  QPainter painter(&writer);
  const int pages = QString::fromLocal8Bit(argv[2]).toInt();
  for (int page = 0; page < pages; ++page) {
    // The writer opens with its first page, so a new one is begun only from the second on.
    if (page > 0) writer.newPage();
    DrawSheet(painter);
  }
  // A painter that could not begin on the file is not active, so end() returns false and the exit
  // code is 1.
  return painter.end() ? 0 : 1;
}
