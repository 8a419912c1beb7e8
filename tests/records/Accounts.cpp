/*
 * Runs a function in a forked child that has taken on another account's user and groups, and
 * brings its string back through a pipe, so the calling process keeps its own identity for the
 * next account. The mode text and the umask guard let tests compare permissions under a chosen
 * umask, which the guard's destructor puts back.
 */
#include "Accounts.h"

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>

namespace {

bool BecomeAccount(const TAccount& account) {
  // Groups first: once the user is no longer root it may not change them.
  return setgroups(account.Groups.size(), account.Groups.data()) == 0 &&
         setresgid(account.Gid, account.Gid, account.Gid) == 0 &&
         setresuid(account.Uid, account.Uid, account.Uid) == 0;
}

std::string ReadAll(int from) {
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = read(from, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  return text;
}

}  // namespace

std::string AsAccount(const TAccount& account, const std::function<std::string()>& body) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    close(pipeEnds[0]);
    std::string result;
    try {
      result = BecomeAccount(account) ? body() : "cannot become " + std::to_string(account.Uid);
    } catch (const std::exception& error) {
      result = std::string("threw: ") + error.what();
    }
    const bool written =
        write(pipeEnds[1], result.data(), result.size()) == static_cast<ssize_t>(result.size());
    // Nothing of the parent's (GoogleTest's reports, buffers) may run twice.
    _exit(written ? 0 : 1);
  }
  // While the parent held a write end too, ReadAll would never meet the end of the pipe.
  close(pipeEnds[1]);
  std::string result = ReadAll(pipeEnds[0]);
  close(pipeEnds[0]);
  int status = 0;
  // Reading comes before waiting: a child whose result overfills the pipe cannot exit until
  // someone reads it. A short write arrives here as exit code 1.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    result += " (the child failed)";
  return result;
}

std::string ModeAndOwners(const std::filesystem::path& path) {
  struct stat status {};
  // lstat describes a link itself, not the file it points to.
  if (lstat(path.c_str(), &status) != 0) return "missing";
  char text[64];
  std::snprintf(text, sizeof text, "%o %u:%u", static_cast<unsigned>(status.st_mode & 07777),
                static_cast<unsigned>(status.st_uid), static_cast<unsigned>(status.st_gid));
  return text;
}

TUmask::TUmask(mode_t mask) : FOld(umask(mask)) {}
TUmask::~TUmask() { umask(FOld); }
