/*
 * Keeps a class folder's list as a CSV file and brings newer rosters into it. TakeRoster reads the
 * list already there, checks by its owner whether it may count, merges it with the new pupils and
 * replaces the file. The old list has to be read before the file is replaced, since pupils missing
 * from the new roster are found there.
 */
#include "RosterFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <system_error>

#include "MeiboCsv.h"
#include "ReplaceFile.h"
#include "SmallFile.h"

namespace {

// Far more than any class's list.
constexpr std::size_t kMaxRosterFileBytes = 1 << 20;

std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  // A quote is doubled inside the quotes: a"b is written as "a""b".
  for (const char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

bool SamePupil(const TRosterPupil& a, const TRosterPupil& b) {
  // Two different IDs mean two pupils, even of one name; the name decides only when either lacks
  // an ID.
  return !a.Id.empty() && !b.Id.empty() ? a.Id == b.Id : a.Name == b.Name;
}

}  // namespace

std::string RosterFileText(const std::vector<TRosterPupil>& pupils) {
  std::string text = "\xEF\xBB\xBF出席番号,氏名,ふりがな,在籍,ID\r\n";
  for (const TRosterPupil& pupil : pupils)
    text += (pupil.Number ? std::to_string(pupil.Number) : std::string()) + "," + CsvField(pupil.Name) + "," +
            CsvField(pupil.Kana) + "," + (pupil.Left ? "転出" : "") + "," + CsvField(pupil.Id) + "\r\n";
  return text;
}

bool MayStandAsClassList(const std::filesystem::path& folder, uid_t owner) {
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0 || (status.st_mode & S_ISVTX) == 0) return true;
  return owner == status.st_uid || owner == 0;
}

std::vector<TRosterPupil> MergedRoster(const std::vector<TRosterPupil>& before,
                                       std::vector<TRosterPupil> taken) {
  for (const TRosterPupil& pupil : before) {
    // A pupil in both lists stays as the new roster has them, so one who had left and is back
    // takes the new roster's mark.
    if (std::any_of(taken.begin(), taken.end(),
                    [&](const TRosterPupil& now) { return SamePupil(pupil, now); }))
      continue;
    // A name the new roster gives another pupil is that pupil's now.
    if (std::any_of(taken.begin(), taken.end(),
                    [&](const TRosterPupil& now) { return now.Name == pupil.Name; }))
      continue;
    TRosterPupil left = pupil;
    left.Left = true;
    // Later turns of the loop compare with this one too, so a name repeated in the old list is
    // added once.
    taken.push_back(std::move(left));
  }
  SortRoster(taken);
  return taken;
}

std::string TakeRoster(const std::filesystem::path& folder, const TRosterClass& taken) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return "no class folder " + folder.string();
  const std::filesystem::path file = folder / kRosterFile;
  std::vector<TRosterPupil> before;
  std::string bytes;
  uid_t owner = 0;
  switch (ReadSmallFile(file, kMaxRosterFileBytes, bytes, &owner)) {
    case frGone:
      break;
    case frText: {
      // One a pupil put in the drop box is replaced, not taken in.
      if (!MayStandAsClassList(folder, owner)) break;
      const TRosterRead kept = ReadMeiboCsv(bytes);
      // An unreadable list stops the taking, as replacing it would lose the pupils it marks as
      // left.
      if (!kept.Why.empty())
        return file.string() + " cannot be read (" + kept.Why + "); move it away to take a new one";
      before = kept.Classes.at(0).Pupils;
      break;
    }
    // A link or a file over the limit ends here too, and nothing is written.
    default:
      return file.string() + " is there but cannot be read; move it away to take a new one";
  }
  // Read by every pupil's practice, whatever the teacher's umask; written by the teacher.
  return ReplaceFileWhole(file, RosterFileText(MergedRoster(before, taken.Pupils)), 0644);
}
