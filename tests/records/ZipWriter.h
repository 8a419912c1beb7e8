#pragma once

#include <string>
#include <utility>
#include <vector>

// A zip as the school's system writes one, for tests: each file deflated (or stored), with
// its local header, the central directory and its end. `Flags` and `Method` let a test
// write what no honest zip holds.
struct TZipFile {
  std::string Name;
  std::string Bytes;
  bool Deflate = true;
  unsigned Flags = 0;
};
std::string ZipOf(const std::vector<TZipFile>& files);

// The files of a folder of the tests' rosters (tests/records/rosters/NAME), by name.
std::vector<TZipFile> RosterFixture(const std::string& name);
