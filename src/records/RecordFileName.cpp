/*
 * Builds the names that record files get and picks those names out again when a folder is listed.
 * A new name joins a fixed prefix, the UTC time, the host, the process id and random bits. The
 * listing knows a file by prefix and suffix alone, so both sides must share the same two
 * constants.
 */
#include "RecordFileName.h"

#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <random>

namespace {

constexpr std::string_view kRecordPrefix = "round-";
constexpr std::string_view kRecordSuffix = ".txt";
constexpr std::size_t kMaxHostLength = 63;

// The nanoseconds are padded to nine digits, 42 as 000000042, so that names sort by time as plain
// text. If the time can't be converted, only the hyphen and the nanoseconds remain.
std::string UtcStamp() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm utc{};
  char stamp[64] = "";
  if (gmtime_r(&now.tv_sec, &utc)) strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", &utc);
  char nanoseconds[16];
  std::snprintf(nanoseconds, sizeof nanoseconds, "%09ld", static_cast<long>(now.tv_nsec));
  return std::string(stamp) + '-' + nanoseconds;
}

// The host name with only letters, digits and hyphens, so that the name is safe on any
// file system the folder may be shared from.
std::string SafeHostName() {
  char host[256] = "";
  // One byte is held back because a cut-off host name need not be terminated; the zeroed last byte
  // ends the loop below.
  if (gethostname(host, sizeof host - 1) != 0) host[0] = '\0';
  std::string safe;
  for (const char* at = host; *at && safe.size() < kMaxHostLength; ++at) {
    const char c = *at;
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    safe += plain ? c : '-';
  }
  return safe.empty() ? "host" : safe;
}

std::uint64_t RandomBits() {
  try {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
  } catch (const std::exception&) {
    // Without a source of randomness the time, host and process still tell writers apart;
    // a count tells apart names taken within one clock tick.
    static std::atomic<std::uint64_t> taken{0};
    return ++taken;
  }
}

}  // namespace

std::string NewRecordFileName() {
  char tail[48];
  std::snprintf(tail, sizeof tail, "-%ld-%016llx", static_cast<long>(getpid()),
                static_cast<unsigned long long>(RandomBits()));
  return std::string(kRecordPrefix) + UtcStamp() + '-' + SafeHostName() + tail + std::string(kRecordSuffix);
}

bool IsRecordFileName(std::string_view name) {
  // Strictly longer, so that round-.txt, with nothing in between, is no record.
  return name.size() > kRecordPrefix.size() + kRecordSuffix.size() && name.starts_with(kRecordPrefix) &&
         name.ends_with(kRecordSuffix);
}

bool IsTemporaryRecordFileName(std::string_view name) {
  return name.starts_with('.') && IsRecordFileName(name.substr(1));
}

TRecordFileNames RecordFileNamesIn(const std::filesystem::path& folder, std::error_code& error) {
  TRecordFileNames names;
  error.clear();
  // A failing step ends the loop, and the names gathered so far are still returned beside the
  // error.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    std::string name = entry->path().filename().string();
    if (IsRecordFileName(name)) names.Records.push_back(std::move(name));
    else if (IsTemporaryRecordFileName(name)) names.Temporaries.push_back(std::move(name));
  }
  if (error == std::errc::no_such_file_or_directory) error.clear();
  return names;
}
