#pragma once

#include <string_view>

#include "ClassRoutes.h"

// A file of the pupils' page, as the program carries it: nothing else is ever served.
struct TPageFile {
  const char* Type;
  std::string_view Body;
};
// The page (crPage), its script (crScript) or its style (crStyle).
const TPageFile& PageFile(TClassRoute route);
