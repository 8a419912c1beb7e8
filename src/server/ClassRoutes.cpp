/*
 * Matches a request's path against the class's code first, then a fixed table of paths, then the
 * shape of a picture's address, and yields either a route or a ready refusal. The query is cut off
 * before any of this, so it never affects the route. Picture addresses are built and taken apart
 * here from the same prefix, length and ending, which must stay in step.
 */
#include "ClassRoutes.h"

#include <array>
#include <string_view>

#include "Json.h"

namespace {

struct TPath {
  std::string_view Path;
  TClassRoute Route;
  const char* Method;
};

constexpr std::array<TPath, 10> kPaths{{
    {"/", crPage, "GET"},
    {"/page.js", crScript, "GET"},
    {"/page.css", crStyle, "GET"},
    {"/api/class", crClass, "GET"},
    {"/api/join", crJoin, "POST"},
    {"/api/sitting", crSitting, "GET"},
    {"/api/mark", crMark, "POST"},
    {"/api/retry", crRetry, "POST"},
    {"/api/next", crNext, "POST"},
    {"/api/wait", crWait, "GET"},
}};

constexpr std::string_view kPictures = "/picture/";
constexpr std::string_view kPictureType = ".svg";
constexpr std::size_t kPictureNameLength = 32;

std::string_view PathOf(const THttpRequest& request) {
  const std::string_view target = request.Target;
  return target.substr(0, target.find('?'));
}

// "/picture/" and a name of 32 lowercase hexadecimal digits, ".svg".
bool IsPicture(std::string_view rest) {
  // The exact length, 9 + 32 + 4 = 45, leaves no room for a further path segment and keeps the
  // cuts below in range.
  if (rest.size() != kPictures.size() + kPictureNameLength + kPictureType.size() || !rest.starts_with(kPictures) ||
      !rest.ends_with(kPictureType))
    return false;
  const std::string_view name = rest.substr(kPictures.size(), kPictureNameLength);
  return name.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

// Compared in full whatever differs, so that the time of an answer tells nothing of the code.
bool SameCode(std::string_view given, std::string_view code) {
  // Bits are only ever added to this, so an unequal length still refuses when the shared part
  // matches.
  unsigned char differs = given.size() == code.size() ? 0 : 1;
  for (std::size_t i = 0; i < given.size() && i < code.size(); ++i)
    differs |= static_cast<unsigned char>(given[i] ^ code[i]);
  return differs == 0;
}

}  // namespace

std::string PictureAddress(const std::string& name) {
  // Without its leading slash the address is relative: from "/code/" it leads to
  // "/code/picture/...".
  return std::string(kPictures.substr(1)) + name + std::string(kPictureType);
}

std::string PictureNameOf(const THttpRequest& request) {
  const std::string_view path = PathOf(request);
  // Only the length is checked here; RouteOf must have answered crPicture for the result to be a
  // picture's name.
  if (path.size() < kPictureNameLength + kPictureType.size()) return {};
  return std::string(path.substr(path.size() - kPictureType.size() - kPictureNameLength, kPictureNameLength));
}

THttpResponse Refusal(int status, const std::string& why) {
  TJsonWriter out;
  out.BeginObject().Member("error", why).End();
  return {status, "application/json; charset=utf-8", out.Text()};
}

TRouted RouteOf(const std::string& code, const THttpRequest& request) {
  const std::string_view path = PathOf(request);
  // The length is tested first, so path[0] exists and the cut holds as many characters as the
  // code.
  if (path.size() < 1 + code.size() || path[0] != '/' || !SameCode(path.substr(1, code.size()), code))
    return {std::nullopt, Refusal(404, "class")};
  const std::string_view rest = path.substr(1 + code.size());
  if (rest.empty()) {
    THttpResponse redirect = Refusal(308, "page");
    // The closing slash matters: without it, the page's relative addresses would resolve outside
    // the class's code.
    redirect.Location = "/" + code + "/";
    return {std::nullopt, redirect};
  }
  for (const TPath& known : kPaths) {
    if (rest != known.Path) continue;
    if (request.Method != known.Method) return {std::nullopt, Refusal(405, "method")};
    // A prefix is enough, so "application/json; charset=utf-8" passes.
    if (request.Method == "POST" && request.ContentType.rfind("application/json", 0) != 0)
      return {std::nullopt, Refusal(415, "json")};
    return {known.Route, {}};
  }
  if (IsPicture(rest)) {
    if (request.Method != "GET") return {std::nullopt, Refusal(405, "method")};
    return {crPicture, {}};
  }
  return {std::nullopt, Refusal(404, "class")};
}
