// The floor for starting with text: the bare window with one label in the sheet's face,
// sized to its text before the window shows, as the sheet sizes its labels. What a
// window costs once it lays out any text at all (the font database, one face, its glyphs).
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1091, 770);
  window.setWindowTitle("何度でしょう。");
  QLabel heading("何度でしょう。", &window);
  QFont face("Ume P Gothic C4");
  face.setPixelSize(29);
  heading.setFont(face);
  heading.adjustSize();
  window.show();
  return application.exec();
}
