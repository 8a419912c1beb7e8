#pragma once

#include <optional>
#include <string>

// A body decoded as a browser decodes it: brotli, gzip, or as it is for ""; none when it
// is not whole and valid in that coding.
std::optional<std::string> Decoded(const std::string& body, const std::string& contentEncoding);
