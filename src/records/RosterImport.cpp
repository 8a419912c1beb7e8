/*
 * Reads a roster file, picks one of its classes and describes a class in a line. ReadRosterFile
 * chooses the reader by the file's content and puts the path before the reason for a refusal.
 * ChosenClass then searches the result and returns a pointer into it, so that result must outlive
 * the pointer and keep its classes unchanged.
 */
#include "RosterImport.h"

#include <algorithm>

#include "CleanName.h"
#include "MeiboCsv.h"
#include "OneLine.h"
#include "OneRoster.h"
#include "SmallFile.h"

namespace {

// Far more than the roster of the largest school.
constexpr std::size_t kMaxRosterBytes = 32 << 20;

}  // namespace

TRosterRead ReadRosterFile(const std::filesystem::path& file) {
  const std::string shown = OneLine(file.string());
  std::string bytes;
  TRosterRead read;
  switch (ReadSmallFile(file, kMaxRosterBytes, bytes)) {
    case frText:
      break;
    case frGone:
      read.Why = shown + ": no such file";
      return read;
    case frNotRegular:
      read.Why = shown + ": not a regular file (a link, a folder, a pipe or a device)";
      return read;
    case frTooLarge:
      read.Why = shown + ": larger than " + std::to_string(kMaxRosterBytes >> 20) +
                 " MiB, more than any school's roster";
      return read;
    case frFailed:
      read.Why = shown + ": cannot be read";
      return read;
  }
  // A zip starts with PK 03 04, or with PK 05 06 when it holds no files.
  const bool zip = bytes.starts_with("PK\x03\x04") || bytes.starts_with("PK\x05\x06");
  read = zip ? ReadOneRoster(bytes) : ReadMeiboCsv(bytes);
  if (!read.Why.empty()) {
    read.Why = shown + ": " + read.Why;
    return read;
  }
  // 3年1組.csv is titled from its stem, 3年1組, cleaned the same way as the title that ChosenClass
  // looks for.
  if (!zip) read.Classes.at(0).Title = CleanedName(file.stem().string());
  return read;
}

const TRosterClass* ChosenClass(const TRosterRead& roster, const std::string& titleOrId, std::string& why) {
  const auto& classes = roster.Classes;
  if (titleOrId.empty()) {
    if (classes.size() == 1) return &classes[0];
    why = "the roster holds " + std::to_string(classes.size()) +
          " classes; choose one with --class (see --list-classes)";
    return nullptr;
  }
  // An ID is compared as given and tried before titles, so it wins over another class's equal
  // title.
  const auto byId =
      std::find_if(classes.begin(), classes.end(), [&](const TRosterClass& c) { return c.Id == titleOrId; });
  if (byId != classes.end()) return &*byId;
  const std::string title = CleanedName(titleOrId);
  const auto titled = [&](const TRosterClass& c) { return c.Title == title; };
  // Counted first, because two classes of one title, say 1組 in two years, must be refused rather
  // than the first one taken.
  const auto count = std::count_if(classes.begin(), classes.end(), titled);
  if (count == 1) return &*std::find_if(classes.begin(), classes.end(), titled);
  why = count == 0 ? "the roster has no class titled or identified \"" + OneLine(titleOrId) +
                         "\" (see --list-classes)"
                   : std::to_string(count) + " classes are titled \"" + OneLine(titleOrId) +
                         "\"; give the sourcedId of one (see --list-classes)";
  return nullptr;
}

std::string ClassLine(const TRosterClass& taken) {
  // Pupils who have left are not counted: 30 listed with 2 left print as 28.
  const auto pupils =
      std::count_if(taken.Pupils.begin(), taken.Pupils.end(), [](const TRosterPupil& p) { return !p.Left; });
  return OneLine(taken.School) + "\t" + OneLine(taken.Year) + "\t" + OneLine(taken.Title) + "\t" +
         std::to_string(pupils) + " pupils\t" + OneLine(taken.Id);
}
