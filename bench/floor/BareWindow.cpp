// The floor for starting: a Qt program that shows one empty window of the worksheet's
// size, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(1091, 770);
  window.setWindowTitle("何度でしょう。");
  window.show();
  return application.exec();
}
