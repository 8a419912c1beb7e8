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

// Compared in full whatever differs, so that the time of an answer tells nothing of the code.
bool SameCode(std::string_view given, std::string_view code) {
  unsigned char differs = given.size() == code.size() ? 0 : 1;
  for (std::size_t i = 0; i < given.size() && i < code.size(); ++i)
    differs |= static_cast<unsigned char>(given[i] ^ code[i]);
  return differs == 0;
}

}  // namespace

THttpResponse Refusal(int status, const std::string& why) {
  TJsonWriter out;
  out.BeginObject().Member("error", why).End();
  return {status, "application/json; charset=utf-8", out.Text()};
}

TRouted RouteOf(const std::string& code, const THttpRequest& request) {
  const std::string_view target = request.Target;
  const std::string_view path = target.substr(0, target.find('?'));
  if (path.size() < 1 + code.size() || path[0] != '/' || !SameCode(path.substr(1, code.size()), code))
    return {std::nullopt, Refusal(404, "class")};
  const std::string_view rest = path.substr(1 + code.size());
  if (rest.empty()) {
    THttpResponse redirect = Refusal(308, "page");
    redirect.Location = "/" + code + "/";
    return {std::nullopt, redirect};
  }
  for (const TPath& known : kPaths) {
    if (rest != known.Path) continue;
    if (request.Method != known.Method) return {std::nullopt, Refusal(405, "method")};
    if (request.Method == "POST" && request.ContentType.rfind("application/json", 0) != 0)
      return {std::nullopt, Refusal(415, "json")};
    return {known.Route, {}};
  }
  return {std::nullopt, Refusal(404, "class")};
}
