/*
 * Turns the outcome of reading a class list into words, in Japanese for a window and in English
 * for stderr. Both public functions take the same path: a problem with the whole file comes first
 * and ends the message; otherwise the repeated names and the lines without a visible name are
 * told, each part only when it has entries. With neither, the result is an empty string. Long
 * lists are capped and the rest given as a count, so a badly damaged list still makes a short
 * message.
 */
#include "ClassListNotice.h"

#include <algorithm>
#include <vector>

namespace {

// Caps the names and, separately, the line numbers told in the window: of 5 repeated names three
// are spelled out and " ほか2つ" stands for the rest.
constexpr std::size_t kNamesToldAtMost = 3;

std::string ProblemText(TResultStore::TClassListProblem problem) {
  switch (problem) {
    case TResultStore::cpNotRoster:
      return "名簿の 形に なっていません。学校の 名簿から もう一度 よみこんでください。";
    case TResultStore::cpForeign:
      return "先生の ファイルでは ありません。消してから、学校の 名簿を よみこんでください。";
    case TResultStore::cpNotRegular:
      return "ふつうの ファイルでは ありません（リンク、フォルダ など）。ふつうの ファイルに してください。";
    case TResultStore::cpTooLarge:
      return "1MBより 大きい ファイルです。名前だけを 1行に 1つ 書いてください。";
    case TResultStore::cpNotText:
      return "文字の ファイルでは ありません。UTF-8 で 保存してください。";
    case TResultStore::cpUnreadable:
      return "ひらけません。ファイルの 権限を たしかめてください。";
    case TResultStore::cpNone:
      break;
  }
  // Reached for cpNone, which has no words; ClassListNotice rules it out before asking.
  return {};
}

std::string ProblemWords(TResultStore::TClassListProblem problem) {
  switch (problem) {
    case TResultStore::cpNotRoster:
      return "not a class list's CSV";
    case TResultStore::cpForeign:
      return "in a drop box, and not the folder owner's (a pupil may have put it there)";
    case TResultStore::cpNotRegular:
      return "not a regular file (a link, a folder, a pipe or a device)";
    case TResultStore::cpTooLarge:
      return "larger than 1 MiB";
    case TResultStore::cpNotText:
      return "not text (binary, or an encoding this system cannot read)";
    case TResultStore::cpUnreadable:
      return "permission denied or the share failed";
    case TResultStore::cpNone:
      break;
  }
  return {};
}

constexpr std::size_t kLinesWrittenAtMost = 10;

// Expects at least one line, as an empty vector would still give "lines ". Twelve lines give the
// first ten, apart by commas, and then " and 2 more".
std::string LineNumbers(const std::vector<int>& lines) {
  std::string text = lines.size() == 1 ? "line " : "lines ";
  for (std::size_t i = 0; i < lines.size() && i < kLinesWrittenAtMost; ++i)
    text += (i == 0 ? "" : ", ") + std::to_string(lines[i]);
  if (lines.size() > kLinesWrittenAtMost)
    text += " and " + std::to_string(lines.size() - kLinesWrittenAtMost) + " more";
  return text;
}

}  // namespace

std::string ClassListNotice(const TResultStore::TClassList& list) {
  // An empty File stands for the default name, so the message names a file in either case.
  const std::string file = list.File.empty() ? kClassListFile : list.File;
  if (list.Problem != TResultStore::cpNone) return file + " が よめません: " + ProblemText(list.Problem);
  std::string notice;
  if (!list.Repeated.empty()) {
    std::string names;
    for (std::size_t i = 0; i < list.Repeated.size() && i < kNamesToldAtMost; ++i)
      names += (i == 0 ? "「" : "、「") + list.Repeated[i].Name + "」";
    if (list.Repeated.size() > kNamesToldAtMost)
      names += " ほか" + std::to_string(list.Repeated.size() - kNamesToldAtMost) + "つ";
    notice += file + " に 同じ 名前が あります: " + names + "。ちがう 名前に 書き分けてください。";
  }
  if (!list.ShowingNothing.empty()) {
    // The end is the smaller of the size and the cap, so the iterator stays inside the vector when
    // it holds fewer than three lines.
    std::vector<int> lines(list.ShowingNothing.begin(),
                           list.ShowingNothing.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                             list.ShowingNothing.size(), kNamesToldAtMost)));
    std::string told;
    for (const int line : lines) told += (told.empty() ? "" : "、") + std::to_string(line) + "行目";
    if (list.ShowingNothing.size() > kNamesToldAtMost)
      told += " ほか" + std::to_string(list.ShowingNothing.size() - kNamesToldAtMost) + "行";
    // The space parts this sentence from the one on repeats and is dropped when there were none.
    notice +=
        (notice.empty() ? "" : " ") + file + " の " + told + "は 見えない 文字だけなので とばしました。";
  }
  return notice;
}

std::string ClassListWarning(const TResultStore::TClassList& list, const std::filesystem::path& folder) {
  const std::string name = (folder / (list.File.empty() ? kClassListFile : list.File)).string();
  if (list.Problem != TResultStore::cpNone)
    return name + " cannot be read as a class list: " + ProblemWords(list.Problem);
  std::vector<std::string> parts;
  if (!list.Repeated.empty()) {
    std::vector<int> lines;
    // Only the line numbers are taken over: a repeat's Name is a pupil's and must stay out of this
    // message.
    for (const TListLine& repeat : list.Repeated) lines.push_back(repeat.Line);
    parts.push_back("a name given again on " + LineNumbers(lines));
  }
  if (!list.ShowingNothing.empty()) parts.push_back("no visible name on " + LineNumbers(list.ShowingNothing));
  if (parts.empty()) return {};
  std::string warning = name + ": ";
  for (std::size_t i = 0; i < parts.size(); ++i) warning += (i == 0 ? "" : "; ") + parts[i];
  return warning + " (left out)";
}
