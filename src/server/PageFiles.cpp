#include "PageFiles.h"

extern const std::string_view kPageHtml, kPageScript, kPageStyle;

const TPageFile& PageFile(TClassRoute route) {
  static const TPageFile html{"text/html; charset=utf-8", kPageHtml};
  static const TPageFile script{"text/javascript; charset=utf-8", kPageScript};
  static const TPageFile style{"text/css; charset=utf-8", kPageStyle};
  return route == crScript ? script : route == crStyle ? style : html;
}
