#include "UnitVennicort03.h"

void TFormVennicort02::ButtonPrintOutClick(TObject*) {}

void TFormVennicort02::ButtonPrinterSetupClick(TObject*) {}
