// Renders the worksheet window, as it opens, into a PNG: the picture in the README.
#include <QApplication>
#include <QPixmap>
#include <QWidget>
#include <iostream>

#include "Application.h"
#include "UnitVennicort03.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: render_worksheet OUT.png\n";
    return 2;
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qtApplication(argc, argv);
  TApplication application;
  FormVennicort02 = application.CreateForm<TFormVennicort02>();
  FormVennicort02->Show();
  return FormVennicort02->Widget()->grab().save(argv[1]) ? 0 : 1;
}
