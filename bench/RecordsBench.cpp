// Keeping one round (written, synced, linked into place, the folder synced) in a folder on
// the temporary folder's disk, and the teacher's view of a busy class: 30 pupils with
// 200 rounds each, loaded and summed up.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RecordFileName.h"
#include "RecordFormat.h"
#include "ResultStore.h"
#include "ResultSummary.h"

namespace {

// A folder of this run's own in the temporary folder, removed with its records at exit.
class TBenchFolder {
 public:
  TBenchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-records-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("vennicort02 benchmark: no temporary folder");
      std::exit(1);
    }
    FPath = pattern;
  }
  ~TBenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(FPath, ignored);
  }
  const std::filesystem::path& Path() const { return FPath; }

 private:
  std::filesystem::path FPath;
};

TRoundRecord ClassRound(int pupil, int round) {
  TRoundRecord record;
  record.Pupil = "やまだ はると " + std::to_string(pupil);
  char time[32];
  std::snprintf(time, sizeof time, "2026-%02d-%02dT09:%02d:00+09:00", 1 + round / 28 % 12, 1 + round % 28,
                pupil);
  record.Time = time;
  record.Machine = "room-3-pc07";
  record.Exercise = round % 2 ? exSet : exRead;
  record.Settings = "よみとる　-20〜40 ℃、1目もり 1 ℃";
  record.Scale = {-20, 40, 1, 10};
  record.Answers = {{-5, "-5", mkRight}, {12, "18", mkWrong}, {30, "", mkUnanswered},
                    {0, "0", mkRight},   {25, "24", mkWrong}, {-13, "13", mkWrong}};
  return record;
}

void BM_RecordOneRound(benchmark::State& state) {
  const TBenchFolder folder;
  const TResultStore store(folder.Path());
  const TRoundRecord record = ClassRound(1, 1);
  for (auto _ : state)
    if (!store.Record(record).empty()) state.SkipWithError("cannot record");
}
BENCHMARK(BM_RecordOneRound)->Unit(benchmark::kMillisecond);

// The class's records written once, without syncing: only reading them is measured.
const TBenchFolder& ClassFolder() {
  static const TBenchFolder folder;
  static const bool written = [] {
    for (int pupil = 0; pupil < 30; ++pupil)
      for (int round = 0; round < 200; ++round)
        std::ofstream(folder.Path() / NewRecordFileName(), std::ios::binary)
            << WriteRecord(ClassRound(pupil, round));
    return true;
  }();
  static_cast<void>(written);
  return folder;
}

void BM_LoadAndSummarizeAClass(benchmark::State& state) {
  const TResultStore store(ClassFolder().Path());
  for (auto _ : state) {
    const TResultStore::TLoaded loaded = store.Load();
    if (loaded.Records.size() != 6000) state.SkipWithError("records missing");
    benchmark::DoNotOptimize(SummarizeByPupil(loaded.Records));
  }
}
BENCHMARK(BM_LoadAndSummarizeAClass)->Unit(benchmark::kMillisecond);

}  // namespace
