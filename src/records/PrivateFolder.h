#pragma once

#include <filesystem>

// Makes `folder` and those of its parents that are missing, each 0700 whatever the umask:
// the user's own data, which nobody else on a shared school computer may read. Folders
// that are there keep their modes. 0 on success, otherwise the errno of the step that
// failed (ENOTDIR where a file stands in the way).
int MakePrivateFolders(const std::filesystem::path& folder);
