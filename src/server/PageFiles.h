#pragma once

#include <string>
#include <string_view>

#include "ClassRoutes.h"

// A file of the pupils' page, as the program carries it: nothing else is ever served.
struct TPageFile {
  const char* Type;
  std::string_view Body;
  // Strong, from the content: a new program's file has a new one.
  std::string ETag;
};
// The page (crPage), its script (crScript) or its style (crStyle).
const TPageFile& PageFile(TClassRoute route);

// A file's answer: kept by the browser alone ("private"), asked again at every load
// ("no-cache") and then answered 304 while it is the same (see Delivered).
THttpResponse PageResponse(TClassRoute route);
