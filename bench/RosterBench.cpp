// Reading a school's OneRoster zip (Japan Profile), its classes checked and listed in their
// numbers' order, and taking one class into a class folder as its class list: a class of
// the brief's size (40 pupils in two classes) and a whole school (24 classes of 35).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>

#include "OneRoster.h"
#include "RosterFile.h"
#include "ZipWriter.h"

namespace {

// The valid fixture's files with `classes` classes of `pupils` pupils each.
std::string SchoolRoster(int classes, int pupils) {
  std::vector<TZipFile> files = RosterFixture("valid");
  std::string classRows, userRows, enrollmentRows;
  for (int c = 1; c <= classes; ++c) {
    const std::string id = "class-" + std::to_string(c);
    classRows += id + ",,," + std::to_string(c) + "組,P4,course-4,,homeroom,,org-sakura,year-2026,,,\r\n";
    for (int p = 1; p <= pupils; ++p) {
      const std::string user = "u-" + std::to_string(c) + "-" + std::to_string(p);
      userRows += user + ",,,true," + user + ",,太郎" + std::to_string(p) + ",山田" + std::to_string(c) +
                  ",,,,,,,P4,,,,,,,org-sakura,,たろう,やまだ,," + id + "\r\n";
      enrollmentRows += "e-" + user + ",,," + id + ",org-sakura," + user + ",student,false,2026-04-01,," +
                        std::to_string(pupils + 1 - p) + ",\r\n";
    }
  }
  for (TZipFile& file : files) {
    const std::string header = file.Bytes.substr(0, file.Bytes.find("\r\n") + 2);
    if (file.Name == "classes.csv") file.Bytes = header + classRows;
    if (file.Name == "users.csv") file.Bytes = header + userRows;
    if (file.Name == "enrollments.csv") file.Bytes = header + enrollmentRows;
  }
  return ZipOf(files);
}

void ReadRoster(benchmark::State& state) {
  const std::string zip = SchoolRoster(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    const TRosterRead roster = ReadOneRoster(zip);
    if (!roster.Why.empty()) state.SkipWithError(roster.Why.c_str());
    benchmark::DoNotOptimize(roster.Classes.data());
  }
  state.counters["zip_bytes"] = static_cast<double>(zip.size());
}
BENCHMARK(ReadRoster)->Args({2, 20})->Args({24, 35})->Unit(benchmark::kMillisecond);

// Read, then the first class written whole into a folder on the temporary folder's disk.
void ReadAndTakeRoster(benchmark::State& state) {
  const std::string zip = SchoolRoster(2, 20);
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-roster-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    state.SkipWithError("no temporary folder");
    return;
  }
  for (auto _ : state) {
    const TRosterRead roster = ReadOneRoster(zip);
    if (const std::string failure = TakeRoster(pattern, roster.Classes.at(0)); !failure.empty())
      state.SkipWithError(failure.c_str());
  }
  std::error_code ignored;
  std::filesystem::remove_all(pattern, ignored);
}
BENCHMARK(ReadAndTakeRoster)->Unit(benchmark::kMillisecond);

}  // namespace
