/*
 * Gives the tests folders that vanish with their owner, and small helpers to fill and list them.
 * The constructor makes the folder, the destructor removes it.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

TTempFolder::TTempFolder(const std::filesystem::path& base) {
  const char* system = std::getenv("TMPDIR");
  const std::string parent = !base.empty() ? base.string() : system && *system ? system : "/tmp";
  std::string pattern = parent + "/vennicort-records-XXXXXX";
  // `mkdtemp` replaces the six X's in place, so `pattern` holds the real path only after this
  // call.
  if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot make a temporary folder from " << pattern;
  FPath = pattern;
}

TTempFolder::~TTempFolder() {
  std::error_code ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(FPath, ignored);
}

std::filesystem::path MemoryBase() {
  std::error_code error;
  return std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : "";
}

void WriteTextFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  // A failed `ASSERT` leaves only this function; the calling test runs on.
  ASSERT_TRUE(file.good()) << path;
}

std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}
