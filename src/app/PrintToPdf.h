#pragma once

#include <string>

// Prints the worksheet, as the Print button does, into a PDF file without showing a
// window. Returns the exit code; a failure is one line on stderr and leaves no file.
int PrintToPdf(const std::string& path);
