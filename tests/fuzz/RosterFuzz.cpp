// A roster of every shape, as a teacher may pick any file: read as a OneRoster zip and as a
// 名簿 CSV, it gives classes or one line of why not, never a crash, a hang or a bound
// passed. Built with libFuzzer under the sanitizers.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "MeiboCsv.h"
#include "OneRoster.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  for (const TRosterRead& read : {ReadOneRoster(bytes), ReadMeiboCsv(bytes)}) {
    if (read.Why.empty() == read.Classes.empty()) std::abort();
    if (read.Why.find('\n') != std::string::npos) std::abort();
    for (const TRosterClass& taken : read.Classes)
      if (taken.Pupils.empty()) std::abort();
  }
  return 0;
}
