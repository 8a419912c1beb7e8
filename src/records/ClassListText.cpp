#include "ClassListText.h"

#include <set>

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kIdeographicSpace = "\u3000";

bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trimmed(std::string_view line) {
  for (;;) {
    if (!line.empty() && IsAsciiSpace(line.front())) {
      line.remove_prefix(1);
    } else if (line.starts_with(kIdeographicSpace)) {
      line.remove_prefix(kIdeographicSpace.size());
    } else if (!line.empty() && IsAsciiSpace(line.back())) {
      line.remove_suffix(1);
    } else if (line.ends_with(kIdeographicSpace)) {
      line.remove_suffix(kIdeographicSpace.size());
    } else {
      return line;
    }
  }
}

}  // namespace

std::vector<std::string> ClassListNames(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<std::string> names;
  std::set<std::string_view> seen;
  while (!text.empty()) {
    const std::size_t stop = text.find('\n');
    const std::string_view name = Trimmed(text.substr(0, stop));
    text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
    if (!name.empty() && seen.insert(name).second) names.emplace_back(name);
  }
  return names;
}
