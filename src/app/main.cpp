#include <QApplication>
#include <QIcon>
#include <cstring>
#include <iostream>

#include "Application.h"
#include "PrintToPdf.h"
#include "UnitVennicort03.h"

namespace {

// On the command line only the program's own line may reach stderr.
void DropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
}

int RunWindow() {
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  return Application().Run();
}

}  // namespace

int main(int argc, char** argv) {
  const bool headless = argc == 3 && std::strcmp(argv[1], "--print-to-pdf") == 0;
  if (argc != 1 && !headless) {
    std::cerr << "usage: vennicort02 [--print-to-pdf FILE]\n";
    return 2;
  }
  // Printing needs no display, whatever this machine has.
  if (headless) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropQtMessages);
  }
  QApplication qtApplication(argc, argv);
  qtApplication.setWindowIcon(QIcon(":/vennicort02.png"));
  const int exitCode = headless ? PrintToPdf(argv[2]) : RunWindow();
  Application().Terminate();
  return exitCode;
}
