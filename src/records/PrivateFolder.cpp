#include "PrivateFolder.h"

#include <sys/stat.h>

#include <cerrno>
#include <vector>

namespace {

constexpr mode_t kPrivateFolderMode = 0700;

}  // namespace

int MakePrivateFolders(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> missing;
  for (std::filesystem::path at = folder; !at.empty(); at = at.parent_path()) {
    struct stat status {};
    if (stat(at.c_str(), &status) == 0) {
      if (!S_ISDIR(status.st_mode)) return ENOTDIR;
      break;
    }
    if (errno != ENOENT) return errno;
    missing.push_back(at);
    if (at == at.parent_path()) break;
  }
  for (auto next = missing.rbegin(); next != missing.rend(); ++next) {
    if (mkdir(next->c_str(), kPrivateFolderMode) != 0) {
      // Made meanwhile by another window of the same user; it is as private as this one.
      if (errno == EEXIST) continue;
      return errno;
    }
    // The umask may have taken the owner's bits, and a setgid parent adds its own.
    if (chmod(next->c_str(), kPrivateFolderMode) != 0) return errno;
  }
  return 0;
}
