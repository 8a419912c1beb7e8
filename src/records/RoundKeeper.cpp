#include "RoundKeeper.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "NewFile.h"
#include "OneLine.h"
#include "RecordFileName.h"
#include "SmallFile.h"

namespace {

// The folder as a path that names it alone: absolute, without "." or ".." or a last "/".
std::filesystem::path Normal(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path normal = std::filesystem::absolute(folder, error).lexically_normal();
  if (error) normal = folder.lexically_normal();
  return normal.has_filename() ? normal : normal.parent_path();
}

// A stable name for a class folder, whatever characters its path holds: FNV-1a of it.
std::string FolderKey(const std::filesystem::path& folder) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : Normal(folder).string()) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(hash));
  return key;
}

}  // namespace

bool IsOwnResultsFolder(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) {
  return Normal(folder) == Normal(dataFolder / "results");
}

TRoundKeeper::TRoundKeeper(const std::filesystem::path& folder, const std::filesystem::path& dataFolder)
    : FStore(folder,
             IsOwnResultsFolder(folder, dataFolder) ? TResultStore::fmPrivate : TResultStore::fmNever) {
  if (!IsOwnResultsFolder(folder, dataFolder)) FWaiting.emplace(dataFolder / "waiting" / FolderKey(folder));
  FClassFile = dataFolder / "classes" / (FolderKey(folder) + ".json");
}

std::optional<std::filesystem::path> TRoundKeeper::WaitingFolder() const {
  return FWaiting ? std::optional(FWaiting->Folder()) : std::nullopt;
}

// One name wherever the round is kept, so that it stays one file however it moves.
TRoundKeeper::TKept TRoundKeeper::Record(const TRoundRecord& record, const std::string& name) const {
  const std::string failure = FStore.Record(record, name);
  if (failure.empty()) {
    if (FWaiting) SendWaiting();
    return {true, false, {}};
  }
  if (!FWaiting) return {false, false, failure};
  const std::string waiting = FWaiting->Record(record, name);
  if (!waiting.empty()) return {false, false, failure + "; " + waiting};
  return {false, true, failure + "; the round waits in " + OneLine(FWaiting->Folder().string())};
}

TRoundKeeper::TKept TRoundKeeper::KeepWaiting(const TRoundRecord& record, const std::string& name) const {
  const TResultStore& store = FWaiting ? *FWaiting : FStore;
  const std::string failure = store.Record(record, name);
  if (!failure.empty()) return {false, false, failure};
  if (!FWaiting) return {true, false, {}};
  return {false, true, "the round waits in " + OneLine(FWaiting->Folder().string())};
}

bool TRoundKeeper::SendWaiting() const {
  if (!FWaiting) return true;
  std::error_code listing;
  std::vector<std::string> names = RecordFileNamesIn(FWaiting->Folder(), listing).Records;
  // A folder not there holds none.
  if (listing) return listing == std::errc::no_such_file_or_directory;
  std::sort(names.begin(), names.end());
  std::string text;
  for (const std::string& name : names) {
    const std::filesystem::path waiting = FWaiting->Folder() / name;
    if (ReadSmallFile(waiting, kMaxRecordFileBytes, text) != frText) continue;
    // Taken already: moved by a window cut off before it removed the round here.
    const int error = WriteNewFile(FStore.Folder(), name, text);
    // The folder has gone again: the rest wait for the next round.
    if (error != 0 && error != EEXIST) return false;
    unlink(waiting.c_str());
  }
  return true;
}
