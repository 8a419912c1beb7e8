// `vennicort02 --print-to-pdf` as a whole process against the minimal PDF program.
// Target: at most 1.5 times the minimal program's time.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

const std::string kOutput = "/tmp/vennicort02-bench.pdf";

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
  unlink(kOutput.c_str());
}

void BM_PrintToPdfProcess(benchmark::State& state) {
  RunProcess(state, {VENNICORT_EXE, "--print-to-pdf", kOutput});
}
void BM_MinimalPdfProcess(benchmark::State& state) {
  RunProcess(state, {MINIMAL_PDF_EXE, kOutput});
}
BENCHMARK(BM_MinimalPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintToPdfProcess)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
