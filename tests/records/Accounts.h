#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// A school's account by its numbers alone: no such user needs to exist.
struct TAccount {
  uid_t Uid;
  gid_t Gid;
  std::vector<gid_t> Groups;  // besides Gid
};

// What `body` returns, run in a child process as `account` (which needs this process to
// be root), or a line saying why the child could not run it.
std::string AsAccount(const TAccount& account, const std::function<std::string()>& body);

// The mode bits of `path` (with setgid and sticky) and its owner and group, as
// "3773 60001:60000"; "missing" when there is nothing there.
std::string ModeAndOwners(const std::filesystem::path& path);

// Sets the process's umask for one test.
class TUmask {
 public:
  explicit TUmask(mode_t mask);
  ~TUmask();
  TUmask(const TUmask&) = delete;
  TUmask& operator=(const TUmask&) = delete;

 private:
  mode_t FOld;
};
