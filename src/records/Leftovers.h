#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// What a write cut off leaves beside the records: its temporary (a dot and the record's
// name), never linked under its name, or linked but not yet removed, a twin of the record.
struct TLeftover {
  std::string Name;
  bool Twin = false;   // the record itself, under its hidden name too
  bool Stale = false;  // older than kStaleLeftoverAge
};

// A write takes milliseconds, seconds on a stalled share: a temporary this old belongs
// to no write still going on.
inline constexpr std::chrono::minutes kStaleLeftoverAge{10};

// The regular files among `temporaries`, names of records' temporaries in `folder`.
std::vector<TLeftover> LeftoversIn(const std::filesystem::path& folder,
                                   const std::vector<std::string>& temporaries);
