#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A fresh folder of its own under `base`, or the system's temporary folder, removed with
// all it holds when the test ends.
class TTempFolder {
 public:
  explicit TTempFolder(const std::filesystem::path& base = {});
  ~TTempFolder();
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

// A base for folders in memory where the system has one, else the temporary folder: for
// tests of many writers at once, where syncing to a disk would only take time.
std::filesystem::path MemoryBase();

void WriteTextFile(const std::filesystem::path& path, const std::string& text);

// The names of what a folder holds, sorted.
std::vector<std::string> FolderEntries(const std::filesystem::path& folder);
