/*
 * Answers requests for the page, its script and its style from text linked into the program.
 * PageResponse takes the entry from PageFile, which builds all three with their tags at its first
 * call and refers to the same ones from then on.
 */
#include "PageFiles.h"

#include <cstdint>
#include <cstdio>

extern const std::string_view kPageHtml, kPageScript, kPageStyle;

namespace {

// FNV-1a: files change only with the program, so a tag needs no secret, only to differ.
std::string ContentTag(std::string_view body) {
  // The cast keeps bytes above 127 from being sign-extended into the hash; the multiplication
  // wraps modulo 2^64.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : body) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // The quotes belong to the tag's syntax: with 16 digits and the final null they take 19 of these
  // bytes.
  char tag[24];
  std::snprintf(tag, sizeof tag, "\"%016llx\"", static_cast<unsigned long long>(hash));
  return tag;
}

TPageFile Carried(const char* type, std::string_view body) { return {type, body, ContentTag(body)}; }

}  // namespace

const TPageFile& PageFile(TClassRoute route) {
  static const TPageFile html = Carried("text/html; charset=utf-8", kPageHtml);
  static const TPageFile script = Carried("text/javascript; charset=utf-8", kPageScript);
  static const TPageFile style = Carried("text/css; charset=utf-8", kPageStyle);
  // A route that is neither script nor style gets the page.
  return route == crScript ? script : route == crStyle ? style : html;
}

THttpResponse PageResponse(TClassRoute route) {
  const TPageFile& file = PageFile(route);
  THttpResponse response{200, file.Type, std::string(file.Body)};
  response.ETag = file.ETag;
  response.CacheControl = "private, no-cache";
  return response;
}
