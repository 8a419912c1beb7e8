#include <QApplication>
#include <QIcon>

#include "Application.h"
#include "UnitVennicort03.h"

int main(int argc, char** argv) {
  QApplication qtApplication(argc, argv);
  qtApplication.setWindowIcon(QIcon(":/vennicort02.png"));
  Application().Initialize();
  FormVennicort02 = Application().CreateForm<TFormVennicort02>();
  const int exitCode = Application().Run();
  Application().Terminate();
  return exitCode;
}
