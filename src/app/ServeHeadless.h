#pragma once

#include "CommandLine.h"

class TFormVennicort02;

// The class served with the sheet's settings and the command line's exercise, without a
// display: the join addresses on stdout, then serving until SIGINT or SIGTERM, the rounds
// still to keep kept, and 0; or a line on stderr and 1 when it cannot serve.
int ServeWithoutDisplay(const TFormVennicort02& sheet, const TCommandLine& commandLine);

// The class's opening as the command line asks for it.
struct TClassOpening;
TClassOpening ClassOpeningOf(const TFormVennicort02& sheet, const TCommandLine& commandLine);
