// `vennicort02 --print-to-pdf` as a whole process against the minimal PDF program
// (target: at most 1.5 times its time), and a class set of 30 sheets with the answer key
// against the single sheet (target: at most 1.5 times its time, at most 12 KB of PDF per
// further sheet; the size is reported as the counter "bytes").
#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A folder of this run's own in the temporary folder, so that runs side by side and
// other users' files are never touched; removed at exit.
class OutputFolder {
 public:
  OutputFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      std::perror("vennicort02 benchmark: no temporary folder");
      std::exit(1);
    }
    FPath = pattern;
  }
  ~OutputFolder() {
    unlink(File().c_str());
    rmdir(FPath.c_str());
  }
  std::string File() const { return FPath + "/sheet.pdf"; }

 private:
  std::string FPath;
};

const OutputFolder gFolder;
const std::string kOutput = gFolder.File();

void RunProcess(benchmark::State& state, std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  for (auto _ : state) {
    const pid_t pid = fork();
    if (pid == 0) {
      execv(argv[0], argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("process failed");
  }
  struct stat info {};
  if (stat(kOutput.c_str(), &info) == 0) state.counters["bytes"] = static_cast<double>(info.st_size);
  unlink(kOutput.c_str());
}

void BM_PrintToPdfProcess(benchmark::State& state) {
  RunProcess(state, {VENNICORT_EXE, "--print-to-pdf", kOutput});
}
void BM_ClassSetOf30WithKeyProcess(benchmark::State& state) {
  RunProcess(state, {VENNICORT_EXE, "--print-to-pdf", kOutput, "--sheets", "30", "--answer-key"});
}
void BM_MinimalPdfProcess(benchmark::State& state) { RunProcess(state, {MINIMAL_PDF_EXE, kOutput}); }
BENCHMARK(BM_MinimalPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintToPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ClassSetOf30WithKeyProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
