#include "ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "OneLine.h"
#include "WriteAll.h"

namespace {

// A name taken by another export at the same moment is all but impossible; a few tries end it.
constexpr int kTemporaryTries = 10;
// Room for the temporary's additions within a file name's 255 bytes.
constexpr std::size_t kLongestStem = 200;

std::string CannotReplace(const std::filesystem::path& path, const std::string& reason) {
  return "cannot write " + OneLine(path.string()) + ": " + reason;
}

std::string ErrorText(int error) { return std::generic_category().message(error); }

// Hidden, beside the target, and told apart by the process and the clock.
std::filesystem::path TemporaryName(const std::filesystem::path& target, int attempt) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  char tail[64];
  std::snprintf(tail, sizeof tail, "-%ld-%lx%09ld-%d.tmp", static_cast<long>(getpid()),
                static_cast<unsigned long>(now.tv_sec), static_cast<long>(now.tv_nsec), attempt);
  const std::string name = target.filename().string();
  return target.parent_path() / ("." + (name.size() <= kLongestStem ? name : "vennicort02") + tail);
}

// The file that a write to `path` would reach: the path itself, or where its link points.
std::filesystem::path WrittenFile(const std::filesystem::path& path, std::error_code& error) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return path;
  return std::filesystem::weakly_canonical(path, error);
}

int WriteSynced(int file, std::string_view bytes) {
  int error = WriteAll(file, bytes);
  if (error == 0 && fsync(file) != 0) error = errno;
  // Linux frees the descriptor even when close() is interrupted, and the data is synced.
  if (close(file) != 0 && error == 0 && errno != EINTR) error = errno;
  return error;
}

// Makes the new name itself survive a power cut, where the folder can be synced at all;
// the file is whole in its place by now either way.
void SyncTargetFolder(const std::filesystem::path& folder) {
  const int directory = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return;
  fsync(directory);
  close(directory);
}

}  // namespace

void RemoveLeftTemporaries(const std::filesystem::path& path) {
  const std::string start = "." + path.filename().string() + "-";
  std::error_code listing;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path(), listing)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(start, 0) != 0 || !name.ends_with(".tmp")) continue;
    const long process = std::strtol(name.c_str() + start.size(), nullptr, 10);
    if (process <= 0 || (process != getpid() && (kill(static_cast<pid_t>(process), 0) == 0 || errno != ESRCH))) continue;
    unlink(entry.path().c_str());
  }
}

std::string ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes, std::optional<mode_t> mode) {
  std::error_code resolved;
  const std::filesystem::path target = WrittenFile(path, resolved);
  if (resolved) return CannotReplace(path, resolved.message());
  struct stat existing {};
  // A rename over a folder, a pipe or a device would remove it or fail half-way.
  if (stat(target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode))
    return CannotReplace(path, "not a regular file");
  std::filesystem::path temporary;
  int file = -1;
  for (int attempt = 0; attempt < kTemporaryTries && file < 0; ++attempt) {
    temporary = TemporaryName(target, attempt);
    // Permissions as for any new file: 0666 less the user's umask.
    file = open(temporary.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC | O_NOFOLLOW, mode ? *mode & 0600 : 0666);
    if (file < 0 && errno != EEXIST) return CannotReplace(path, ErrorText(errno));
  }
  if (file < 0) return CannotReplace(path, ErrorText(EEXIST));
  // Whatever the umask, before a byte is in it.
  int error = mode && fchmod(file, *mode) != 0 ? errno : 0;
  if (error == 0) error = WriteSynced(file, bytes);
  else close(file);
  if (error == 0 && std::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return CannotReplace(path, ErrorText(error));
  }
  SyncTargetFolder(target.parent_path());
  return {};
}
