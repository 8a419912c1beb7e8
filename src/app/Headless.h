#pragma once

#include "CommandLine.h"

// Prints the worksheet without showing a window, into a PDF file or through the
// spooler, as the command line asks. Returns the exit code; a failure is one line on
// stderr and leaves no file.
int RunHeadless(const TCommandLine& commandLine);
