/*
 * Tells for each temporary whether it shares its file with the record and whether it is stale.
 */
#include "Leftovers.h"

#include <sys/stat.h>

#include <ctime>

std::vector<TLeftover> LeftoversIn(const std::filesystem::path& folder,
                                   const std::vector<std::string>& temporaries) {
  const std::time_t staleBefore = std::time(nullptr) - std::chrono::seconds(kStaleLeftoverAge).count();
  std::vector<TLeftover> leftovers;
  for (const std::string& name : temporaries) {
    struct stat hidden {};
    struct stat record {};
    if (lstat((folder / name).c_str(), &hidden) != 0 || !S_ISREG(hidden.st_mode)) continue;
    // Dropping the leading dot gives the record's name; equal device and inode numbers mean both
    // names are hard links to one file. A record that does not exist makes this false.
    const bool twin = lstat((folder / name.substr(1)).c_str(), &record) == 0 &&
                      record.st_dev == hidden.st_dev && record.st_ino == hidden.st_ino;
    leftovers.push_back({name, twin, hidden.st_mtime < staleBefore});
  }
  return leftovers;
}
