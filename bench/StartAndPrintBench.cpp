// The program against a bare Qt program doing the same visible work, run in turn: a window
// shown (under an X server: run with xvfb-run), also against a bare window with one label
// sized to its text, one sheet written to a PDF, a class set of 30 with its key. Each pair's ratio of times; the median ratio with its spread (the middle
// half of the pairs), the median times and the larger peak memory of each.
// usage: bench_start_and_print [PAIRS]  (default 11)
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using TClock = std::chrono::steady_clock;

struct TRun {
  double Milliseconds;
  long PeakKilobytes;
};

pid_t Start(std::vector<std::string> command) {
  std::vector<char*> argv;
  for (std::string& word : command) argv.push_back(word.data());
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    // Qt's remarks about the test machine would scatter the table.
    const int nothing = open("/dev/null", O_WRONLY);
    if (nothing >= 0) dup2(nothing, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  return pid;
}

std::optional<long> Reap(pid_t pid, bool killed) {
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  const bool fine = killed ? WIFSIGNALED(status) : WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!fine) return std::nullopt;
  return usage.ru_maxrss;
}

double Since(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

// A whole process, from fork to exit.
std::optional<TRun> RunToEnd(const std::vector<std::string>& command) {
  const auto start = TClock::now();
  const pid_t pid = Start(command);
  const auto peak = Reap(pid, false);
  if (!peak) return std::nullopt;
  return TRun{Since(start), *peak};
}

// From fork to the first top-level window mapped on the X server, then the process ends.
std::optional<TRun> RunToWindow(xcb_connection_t* x, const std::vector<std::string>& command) {
  while (xcb_generic_event_t* earlier = xcb_poll_for_event(x)) std::free(earlier);
  const auto start = TClock::now();
  const pid_t pid = Start(command);
  std::optional<double> shown;
  // A window that has not shown in ten seconds will not: the run fails.
  pollfd server{xcb_get_file_descriptor(x), POLLIN, 0};
  while (!shown && Since(start) < 10000) {
    xcb_generic_event_t* event = xcb_poll_for_event(x);
    if (!event) {
      if (xcb_connection_has_error(x)) break;
      poll(&server, 1, 100);
      continue;
    }
    if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) shown = Since(start);
    std::free(event);
  }
  kill(pid, SIGKILL);
  const auto peak = Reap(pid, true);
  if (!shown || !peak) return std::nullopt;
  return TRun{*shown, *peak};
}

struct TWork {
  const char* Name;
  std::vector<std::string> Program, Floor;
};

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1) + 0.5)];
}

bool Compare(const TWork& work, int pairs, xcb_connection_t* x) {
  std::vector<double> ratios, programTimes, floorTimes;
  long programPeak = 0, floorPeak = 0;
  for (int pair = 0; pair < pairs; ++pair) {
    const auto run = [&](const std::vector<std::string>& command) {
      return x ? RunToWindow(x, command) : RunToEnd(command);
    };
    // Each goes first in every other pair, so that neither always finds the caches warm.
    std::optional<TRun> program, floor;
    if (pair % 2 == 0) {
      program = run(work.Program);
      floor = run(work.Floor);
    } else {
      floor = run(work.Floor);
      program = run(work.Program);
    }
    if (!program || !floor) {
      std::printf("%-26s a run failed\n", work.Name);
      return false;
    }
    ratios.push_back(program->Milliseconds / floor->Milliseconds);
    programTimes.push_back(program->Milliseconds);
    floorTimes.push_back(floor->Milliseconds);
    programPeak = std::max(programPeak, program->PeakKilobytes);
    floorPeak = std::max(floorPeak, floor->PeakKilobytes);
  }
  std::printf("%-26s %6.2fx (%.2f-%.2f)  %7.1f ms / %7.1f ms  %4ld MiB / %4ld MiB\n", work.Name,
              Quantile(ratios, 0.5), Quantile(ratios, 0.25), Quantile(ratios, 0.75), Quantile(programTimes, 0.5),
              Quantile(floorTimes, 0.5), programPeak / 1024, floorPeak / 1024);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::atoi(argv[1]) : 11;
  if (pairs < 1 || argc > 2) {
    std::fprintf(stderr, "usage: bench_start_and_print [PAIRS]\n");
    return 2;
  }
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("vennicort02-bench-" + std::to_string(getpid()));
  std::filesystem::create_directory(folder);
  const std::string pdf = (folder / "sheet.pdf").string();
  std::printf("%-26s %s\n", "work", "program/floor (middle half)  program / floor  peak memory");
  bool fine = true;
  if (xcb_connection_t* x = xcb_connect(nullptr, nullptr); x && !xcb_connection_has_error(x)) {
    // Every window mapped on the screen is reported to us.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);
    fine = Compare({"start to a window shown", {VENNICORT_EXE}, {BARE_WINDOW_EXE}}, pairs, x) && fine;
    // The same start against a bare window that sizes one label to its text first: how
    // much of the start is the program's own, beyond laying out text at all.
    fine = Compare({"  against one label", {VENNICORT_EXE}, {BARE_WINDOW_WITH_LABEL_EXE}}, pairs, x) && fine;
    xcb_disconnect(x);
  } else {
    std::printf("%-26s no X server (run under xvfb-run)\n", "start to a window shown");
  }
  fine = Compare({"one sheet to a PDF", {VENNICORT_EXE, "--print-to-pdf", pdf}, {BARE_PDF_EXE, pdf, "1"}},
                 pairs, nullptr) && fine;
  fine = Compare({"30 sheets and a key",
                  {VENNICORT_EXE, "--print-to-pdf", pdf, "--sheets", "30", "--answer-key"},
                  {BARE_PDF_EXE, pdf, "31"}},
                 pairs, nullptr) && fine;
  std::filesystem::remove_all(folder);
  return fine ? 0 : 1;
}
