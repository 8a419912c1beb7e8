#include "NewFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "WriteAll.h"

namespace {

// The owner and the folder's group read it: in a class folder prepared as a drop box
// that group is the teachers' (the folder's setgid bit gives it to every new file), and
// other pupils are not let in.
constexpr mode_t kRecordMode = 0640;

int SetRecordMode(int file) {
  if (fchmod(file, kRecordMode) == 0) return 0;
  // A share without POSIX modes (FAT, SMB without Unix extensions) gives every file the
  // modes of its mount; the owner of a file just made may otherwise always set them.
  return errno == EPERM || errno == ENOTSUP || errno == EOPNOTSUPP || errno == ENOSYS ? 0 : errno;
}

int OpenNew(const std::string& path) {
  // Private until its mode is set, whatever the umask.
  return open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
}

// The name's temporary, new. One that is there already belongs to an earlier write of
// the same file (names are random): a round moved to its class folder by a window that
// was cut off, whose copy still waits. Left there, it would keep the round out for good.
int OpenTemporary(const std::string& temporary, const std::string& final) {
  const int file = OpenNew(temporary);
  if (file >= 0 || errno != EEXIST) return file;
  struct stat existing {};
  if (lstat(final.c_str(), &existing) == 0) {
    errno = EEXIST;
    return -1;
  }
  if (errno != ENOENT) return -1;
  if (unlink(temporary.c_str()) != 0 && errno != ENOENT) return -1;
  return OpenNew(temporary);
}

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

// Syncs the whole file system that holds `file`, which takes its folder's names with it.
int SyncFileSystemOf(const std::string& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
  if (descriptor < 0) return errno;
  const int error = syncfs(descriptor) == 0 ? 0 : errno;
  close(descriptor);
  return error;
}

// Makes the new name `final` itself survive a power cut.
int SyncFolder(const std::filesystem::path& folder, const std::string& final) {
  const int directory = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A pupil may not read a class folder that is a drop box, so cannot open it to sync it.
  if (directory < 0 && errno == EACCES) return SyncFileSystemOf(final);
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
  const int file = OpenTemporary(temporary, final);
  if (file < 0) return errno;
  int error = SetRecordMode(file);
  if (error == 0) error = WriteAll(file, text);
  if (error == 0 && fsync(file) != 0) error = errno;
  // Linux frees the descriptor even when close() is interrupted, and the data is synced.
  if (close(file) != 0 && error == 0 && errno != EINTR) error = errno;
  if (error == 0) error = PutInPlace(temporary, final);
  if (error != 0) {
    unlink(temporary.c_str());
    return error;
  }
  return SyncFolder(folder, final);
}
