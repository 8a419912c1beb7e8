#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Puts `bytes` in the file at `path` whole, or leaves whatever was there as it was: they
// are written beside it under a temporary hidden name, synced, and renamed over it, and
// the temporary is removed on any failure. A link at `path` is followed, so the file it
// names is the one replaced. Empty on success, otherwise why not, as one English line
// ("cannot write /x/y.csv: No space left on device"). The file is 0666 less the umask, or
// `mode` exactly where one is given (0600 for what only its user may read).
std::string ReplaceFileWhole(const std::filesystem::path& path, std::string_view bytes,
                             std::optional<mode_t> mode = std::nullopt);

// Removes the temporaries that writes to `path` left when their process was killed
// (those of processes still running are theirs to finish).
void RemoveLeftTemporaries(const std::filesystem::path& path);
