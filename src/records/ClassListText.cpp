/*
 * Splits a class list's text into lines and sorts each one that is not blank into a name to keep,
 * a repeat or a line that shows nothing.
 */
#include "ClassListText.h"

#include <set>

#include "CleanName.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(std::string_view line) {
  for (std::string_view rest = line; !rest.empty();) {
    // U+3000, the full-width space, is three bytes in UTF-8.
    if (rest.starts_with("\u3000")) rest.remove_prefix(3);
    else if (rest.front() == ' ' || (rest.front() >= '\t' && rest.front() <= '\r')) rest.remove_prefix(1);
    else return false;
  }
  return true;
}

}  // namespace

TClassListText ClassListNames(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TClassListText list;
  std::set<std::string> seen;
  for (int line = 1; !text.empty(); ++line) {
    const std::size_t stop = text.find('\n');
    const std::string_view given = text.substr(0, stop);
    text.remove_prefix(stop == std::string_view::npos ? text.size() : stop + 1);
    if (IsBlank(given)) continue;
    std::string name = CleanedName(given);
    if (name.empty()) list.ShowingNothing.push_back(line);
    else if (!seen.insert(name).second) list.Repeated.push_back({line, std::move(name)});
    else list.Names.push_back(std::move(name));
  }
  return list;
}
