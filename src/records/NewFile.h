#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes `text` as the new file `name` in `folder`, whole or not at all: into a
// temporary ("." and the name), synced, then linked under its name, which must not exist
// yet, and the folder synced. The file is 0640 whatever the umask. 0 on success,
// otherwise the errno of the step that failed (EEXIST when the name is taken), with the
// temporary removed.
int WriteNewFile(const std::filesystem::path& folder, const std::string& name, std::string_view text);
