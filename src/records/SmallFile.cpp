#include "SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

TFileRead ReadOpenFile(int file, std::size_t limit, std::string& text, uid_t* owner) {
  struct stat status {};
  if (fstat(file, &status) != 0) return frFailed;
  if (owner) *owner = status.st_uid;
  if (!S_ISREG(status.st_mode)) return frNotRegular;
  if (status.st_size < 0 || static_cast<unsigned long long>(status.st_size) > limit) return frTooLarge;
  text.clear();
  char buffer[16384];
  // Read to the end rather than to the size found: a file may grow while it is read.
  for (;;) {
    const ssize_t got = read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return frFailed;
    if (got == 0) return frText;
    if (text.size() + static_cast<std::size_t>(got) > limit) return frTooLarge;
    text.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace

TFileRead ReadSmallFile(const std::filesystem::path& path, std::size_t limit, std::string& text,
                        uid_t* owner) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW);
  // ELOOP is how O_NOFOLLOW refuses a link.
  if (file < 0) return errno == ENOENT ? frGone : errno == ELOOP ? frNotRegular : frFailed;
  const TFileRead result = ReadOpenFile(file, limit, text, owner);
  close(file);
  return result;
}
