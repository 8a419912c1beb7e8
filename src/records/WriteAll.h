#pragma once

#include <string_view>

// Writes all of `bytes` to an open file, going on after short writes and interruptions.
// 0 on success, otherwise the errno of the write that failed.
int WriteAll(int file, std::string_view bytes);
