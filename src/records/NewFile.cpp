#include "NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "WriteAll.h"

namespace {

bool CannotLink(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == ENOSYS || error == EMLINK;
}

// A hard link fails, rather than replace, when the name exists. Shares that cannot link
// (FAT, some SMB servers) get a rename after a look, which the random name makes safe.
int PutInPlace(const std::string& temporary, const std::string& final) {
  if (link(temporary.c_str(), final.c_str()) == 0) {
    unlink(temporary.c_str());
    return 0;
  }
  const int error = errno;
  if (!CannotLink(error)) return error;
  struct stat existing {};
  if (lstat(final.c_str(), &existing) == 0) return EEXIST;
  if (errno != ENOENT) return errno;
  return std::rename(temporary.c_str(), final.c_str()) == 0 ? 0 : errno;
}

// Makes the new name itself survive a power cut.
int SyncFolder(const std::filesystem::path& folder) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return errno;
  int error = 0;
  // Some network file systems cannot sync a directory; they keep the name regardless.
  if (fsync(directory) != 0 && errno != EINVAL) error = errno;
  close(directory);
  return error;
}

}  // namespace

int WriteNewFile(const std::filesystem::path& folder, const std::string& name, std::string_view text) {
  const std::string temporary = (folder / ("." + name)).string();
  const std::string final = (folder / name).string();
  const int file = open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0644);
  if (file < 0) return errno;
  int error = WriteAll(file, text);
  if (error == 0 && fsync(file) != 0) error = errno;
  // Linux frees the descriptor even when close() is interrupted, and the data is synced.
  if (close(file) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) error = PutInPlace(temporary, final);
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  return SyncFolder(folder);
}
