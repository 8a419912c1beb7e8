/*
 * Keeps, loads and deletes rounds as separate files in one folder, and reads the class list that
 * lies beside them. Both forms of Record pass RefusalOf before they write; Load and the deletions
 * start from one listing of the folder, which gives the records and the temporaries apart. The
 * store holds nothing but the folder's path and whether it may be made, so each call sees the
 * folder as it is then, and a file may vanish between the listing and its use. Failures come back
 * as text, counts or a problem code.
 */
#include "ResultStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>
#include <system_error>
#include <tuple>

#include "ClassListText.h"
#include "Leftovers.h"
#include "MeiboCsv.h"
#include "NewFile.h"
#include "OneLine.h"
#include "PrivateFolder.h"
#include "RecordFileName.h"
#include "RecordFormat.h"
#include "RosterFile.h"
#include "SmallFile.h"
#include "TextDecoding.h"

namespace {

// A name already taken is all but impossible with 64 random bits; a few tries end it.
constexpr int kNameTries = 3;

std::string CannotWrite(const std::filesystem::path& folder, const std::string& reason) {
  return "cannot write into " + OneLine(folder.string()) + ": " + reason;
}

// For deleting, where a folder that cannot be listed simply has nothing deleted.
TRecordFileNames RecordFileNames(const std::filesystem::path& folder) {
  std::error_code ignored;
  return RecordFileNamesIn(folder, ignored);
}

// Removes a file, counting it; one removed meanwhile, by another teacher say, counts as
// neither.
void Remove(const std::filesystem::path& path, TResultStore::TDeleted& deleted) {
  if (unlink(path.c_str()) == 0) {
    ++deleted.Deleted;
  } else if (errno != ENOENT) {
    ++deleted.NotDeleted;
  }
}

// For a temporary, which may break off before its end: the start of the text is enough to find the
// name. Where no name can be found the answer is false, even when `pupil` is empty, so such a file
// is not taken for a nameless pupil's.
bool NamesPupil(const std::filesystem::path& path, const std::string& pupil) {
  std::string text;
  if (ReadSmallFile(path, kMaxRecordFileBytes, text) != frText) return false;
  const std::optional<std::string> named = PupilOfRecordStart(text);
  return named && *named == pupil;
}

// Load asks this only about files that gave no record and were not gone, so frText here means that
// the text was read but ReadRecord refused it, which the last line tells.
const char* WhyUnreadable(TFileRead read) {
  switch (read) {
    case frNotRegular:
      return "not a regular file";
    case frTooLarge:
      return "too large";
    case frFailed:
      return "cannot be read";
    case frText:
    case frGone:
      break;
  }
  return "damaged, or not a record of this version";
}

std::filesystem::path HomeFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return home;
  // sysconf gives -1 when the system sets no limit, and then 16384 bytes serve.
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buffer(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  passwd entry{};
  passwd* found = nullptr;
  // getpwuid_r also returns 0 when the user has no entry, and only a null `found` tells that. The
  // folder's name lies in `buffer`, so it is copied into the returned path before the buffer goes.
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
    return found->pw_dir;
  // No home at all: the working folder rather than a folder that everyone can read.
  return {};
}

}  // namespace

TResultStore::TResultStore(std::filesystem::path folder, TFolderMaking making)
    : FFolder(std::move(folder)), FMaking(making) {}

std::filesystem::path TResultStore::UserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over like an unset one, as it would mean another folder for
  // each working folder.
  const std::filesystem::path data =
      dataHome && *dataHome == '/' ? std::filesystem::path(dataHome) : HomeFolder() / ".local/share";
  return data / "vennicort02";
}

std::filesystem::path TResultStore::DefaultFolder() { return UserDataFolder() / "results"; }

std::string TResultStore::RefusalOf(const TRoundRecord& record) const {
  // Tested before any folder is made, so a round with too many questions leaves no empty folder
  // behind.
  if (record.Answers.size() > static_cast<std::size_t>(kMaxRecordQuestions))
    return CannotWrite(FFolder, "a round has at most " + std::to_string(kMaxRecordQuestions) + " questions");
  // A class folder is not looked at here: if it is missing, the write itself fails and gives the
  // reason.
  if (FMaking != fmPrivate) return {};
  const int made = MakePrivateFolders(FFolder);
  return made == 0 ? std::string() : CannotWrite(FFolder, std::generic_category().message(made));
}

std::string TResultStore::Record(const TRoundRecord& record) const {
  if (std::string refusal = RefusalOf(record); !refusal.empty()) return refusal;
  const std::string text = WriteRecord(record);
  // Starting from EEXIST lets the first try run. Only a taken name is worth another try, each
  // under a fresh name; another error ends the loop at once, and a third taken name is reported as
  // the failure.
  int error = EEXIST;
  for (int tries = 0; tries < kNameTries && error == EEXIST; ++tries)
    error = WriteNewFile(FFolder, NewRecordFileName(), text);
  return error == 0 ? std::string() : CannotWrite(FFolder, std::generic_category().message(error));
}

std::string TResultStore::Record(const TRoundRecord& record, const std::string& name) const {
  if (std::string refusal = RefusalOf(record); !refusal.empty()) return refusal;
  // No other name is tried when this one is taken, as that would keep the same round twice. A
  // caller unsure whether an earlier try succeeded can therefore repeat it with the same name.
  const int error = WriteNewFile(FFolder, name, WriteRecord(record));
  return error == 0 || error == EEXIST ? std::string()
                                       : CannotWrite(FFolder, std::generic_category().message(error));
}

TResultStore::TLoaded TResultStore::Load(const TOnProgress& onProgress) const {
  struct TFound {
    std::string Name;
    TRoundRecord Record;
  };
  std::vector<TFound> found;
  TLoaded loaded;
  std::string text;
  std::error_code listing;
  TRecordFileNames listed = RecordFileNamesIn(FFolder, listing);
  // Some records of a class would pass for all of them.
  if (listing) {
    loaded.Failure = "cannot read the folder " + OneLine(FFolder.string()) + ": " + listing.message();
    return loaded;
  }
  for (const TLeftover& leftover : LeftoversIn(FFolder, listed.Temporaries))
    loaded.Leftovers += leftover.Stale;
  std::vector<std::string>& names = listed.Records;
  // Sorted before reading, so that the unreadable files are listed by name and the progress runs
  // in the same order each time.
  std::sort(names.begin(), names.end());
  const int listedCount = static_cast<int>(names.size());
  int readCount = 0;
  for (std::string& name : names) {
    const TFileRead read = ReadSmallFile(FFolder / name, kMaxRecordFileBytes, text);
    // Counted even when the file has gone meanwhile, so that the progress still reaches the number
    // listed.
    ++readCount;
    std::optional<TRoundRecord> record = read == frText ? ReadRecord(text) : std::nullopt;
    // A file deleted meanwhile, by another teacher say, was never there.
    if (record) {
      found.push_back({std::move(name), std::move(*record)});
    } else if (read != frGone) {
      ++loaded.Unreadable;
      loaded.UnreadableFiles.push_back({std::move(name), WhyUnreadable(read)});
    }
    // The record is lent for this call only: the next push_back may move the whole vector, so a
    // callback that wants to keep it must copy it.
    if (onProgress && !onProgress(readCount, listedCount, record ? &found.back().Record : nullptr)) {
      loaded.Stopped = true;
      break;
    }
  }
  // The times are compared as text, and the file name settles equal ones, so the same files load
  // in the same order whatever order the folder lists them in.
  std::sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) {
    return std::tie(a.Record.Time, a.Name) < std::tie(b.Record.Time, b.Name);
  });
  loaded.Records.reserve(found.size());
  for (TFound& each : found) loaded.Records.push_back(std::move(each.Record));
  return loaded;
}

TResultStore::TDeleted TResultStore::DeletePupil(const std::string& pupil) const {
  const TRecordFileNames names = RecordFileNames(FFolder);
  // Found before the records go, while a twin is still the same file as its record.
  const std::vector<TLeftover> leftovers = LeftoversIn(FFolder, names.Temporaries);
  TDeleted deleted;
  std::set<std::string> theirs;
  std::string text;
  for (const std::string& name : names.Records) {
    const std::filesystem::path path = FFolder / name;
    // A file that cannot be read as a record names nobody here, so it stays and is not counted as
    // NotDeleted either.
    if (ReadSmallFile(path, kMaxRecordFileBytes, text) != frText) continue;
    const std::optional<TRoundRecord> record = ReadRecord(text);
    if (!record || record->Pupil != pupil) continue;
    Remove(path, deleted);
    theirs.insert(name);
  }
  for (const TLeftover& leftover : leftovers) {
    const std::filesystem::path path = FFolder / leftover.Name;
    // A twin goes by its record: its name without the first character must be among those matched
    // above, and its age does not matter. Any other temporary is opened only once it is stale, and
    // must name the pupil itself. Neither kind is counted.
    if (leftover.Twin ? theirs.contains(leftover.Name.substr(1)) : leftover.Stale && NamesPupil(path, pupil))
      unlink(path.c_str());
  }
  return deleted;
}

TResultStore::TDeleted TResultStore::DeleteAll() const {
  const TRecordFileNames names = RecordFileNames(FFolder);
  const std::vector<TLeftover> leftovers = LeftoversIn(FFolder, names.Temporaries);
  TDeleted deleted;
  // Nothing is opened here, so damaged files named as records are removed and counted too.
  for (const std::string& name : names.Records) Remove(FFolder / name, deleted);
  // A temporary that is neither may belong to a write going on now.
  for (const TLeftover& leftover : leftovers)
    if (leftover.Twin || leftover.Stale) unlink((FFolder / leftover.Name).c_str());
  return deleted;
}

TResultStore::TDeleted TResultStore::DeleteLeftovers() const {
  TDeleted deleted;
  // Here the temporaries themselves are counted, unlike in the other deletions, and a twin goes
  // only when it is stale.
  for (const TLeftover& leftover : LeftoversIn(FFolder, RecordFileNames(FFolder).Temporaries))
    if (leftover.Stale) Remove(FFolder / leftover.Name, deleted);
  return deleted;
}

bool TResultStore::MayDelete() const {
  struct stat folder {};
  if (stat(FFolder.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return false;
  // Removing a file takes write and search permission on its folder, not on the file. AT_EACCESS
  // asks for the effective user, whom unlink also goes by.
  if (faccessat(AT_FDCWD, FFolder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) return false;
  // A folder of mode 1777 that belongs to someone else passes the access test above and still
  // gives false here, unless the user is root.
  return (folder.st_mode & S_ISVTX) == 0 || folder.st_uid == geteuid() || geteuid() == 0;
}

TResultStore::TClassList TResultStore::ReadClassList() const {
  TClassList list;
  std::string bytes;
  uid_t owner = 0;
  TFileRead read = ReadSmallFile(FFolder / kRosterFile, kMaxClassListBytes, bytes, &owner);
  list.File = read == frGone ? kClassListFile : kRosterFile;
  // It stands before the teacher's なまえ.txt, so a pupil's must not.
  if (read == frText && !MayStandAsClassList(FFolder, owner)) {
    list.Problem = cpForeign;
    return list;
  }
  // Only a roster file that is absent gives way to the teacher's list. One that is too large or
  // unreadable is reported as the problem below, so that the other list does not silently take its
  // place.
  if (read == frGone) read = ReadSmallFile(FFolder / kClassListFile, kMaxClassListBytes, bytes);
  switch (read) {
    case frText:
      break;
    // Neither file is there: the list is empty, with Problem still cpNone.
    case frGone:
      return list;
    case frNotRegular:
      list.Problem = cpNotRegular;
      return list;
    case frTooLarge:
      list.Problem = cpTooLarge;
      return list;
    case frFailed:
      list.Problem = cpUnreadable;
      return list;
  }
  if (list.File == kRosterFile) {
    const TRosterRead roster = ReadMeiboCsv(bytes);
    if (!roster.Why.empty()) {
      list.Problem = cpNotRoster;
      list.Why = roster.Why;
      return list;
    }
    // An empty Why has to mean at least one class, as at(0) throws otherwise; only the first class
    // is used. Those who left stay in Members with their numbers but are kept out of Names.
    list.Members = roster.Classes.at(0).Pupils;
    for (const TRosterPupil& pupil : list.Members)
      if (!pupil.Left) list.Names.push_back(pupil.Name);
    return list;
  }
  const std::optional<std::string> text = TextAsUtf8(bytes);
  if (!text) {
    list.Problem = cpNotText;
    return list;
  }
  TClassListText names = ClassListNames(*text);
  list.Names = std::move(names.Names);
  list.Repeated = std::move(names.Repeated);
  list.ShowingNothing = std::move(names.ShowingNothing);
  // The numbers count the names kept, not the file's lines, so a line left out makes no gap.
  for (const std::string& name : list.Names)
    list.Members.push_back({static_cast<int>(list.Members.size()) + 1, name, {}, {}, false});
  return list;
}

std::vector<std::string> TResultStore::ClassList() const { return ReadClassList().Names; }
