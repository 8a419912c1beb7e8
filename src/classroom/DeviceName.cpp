#include "DeviceName.h"

#include <utility>

namespace {

// The first of the marks found in the agent, in the order given: some browsers name
// others too (Edge says Chrome and Safari, Chrome says Safari).
std::string FirstFound(const std::string& agent, std::initializer_list<std::pair<const char*, const char*>> marks) {
  for (const auto& [mark, name] : marks)
    if (agent.find(mark) != std::string::npos) return name;
  return {};
}

}  // namespace

std::string DeviceName(const std::string& address, const std::string& userAgent) {
  const std::string browser = FirstFound(
      userAgent, {{"Edg/", "Edge"}, {"Firefox/", "Firefox"}, {"CriOS/", "Chrome"}, {"Chrome/", "Chrome"}, {"Safari/", "Safari"}});
  const std::string system =
      FirstFound(userAgent, {{"CrOS", "ChromeOS"}, {"iPad", "iPadOS"}, {"iPhone", "iOS"}, {"Android", "Android"},
                             {"Windows", "Windows"}, {"Mac OS X", "macOS"}, {"Linux", "Linux"}});
  std::string name = address;
  if (!browser.empty()) name += " " + browser;
  if (!system.empty()) name += " (" + system + ")";
  return name;
}
