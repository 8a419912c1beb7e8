// The results view opening one class's year (60,000 records, the made-up class) on the
// local disk: how soon the first rows show, and how soon all of it, while the window
// keeps answering. Prints the figures of a few openings; not a test.
#include <stdlib.h>

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "Application.h"
#include "MadeUpClass.h"
#include "ResultStore.h"
#include "UiThread.h"
#include "UnitResults.h"

namespace {

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration duration) { return std::chrono::duration<double>(duration).count(); }

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  TApplication application;
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/vennicort02-results-XXXXXX";
  if (!mkdtemp(pattern.data())) return 1;
  const std::filesystem::path folder = pattern;
  const TResultStore store(folder);
  const TClock::time_point writing = TClock::now();
  int written = 0;
  for (const TRoundRecord& record : MadeUpClass(30, 2000)) written += store.Record(record).empty();
  std::printf("wrote %d records in %.1f s\n", written, Seconds(TClock::now() - writing));
  std::fflush(stdout);
  for (int run = 1; run <= 3; ++run) {
    const TClock::time_point start = TClock::now();
    TFormResults view(nullptr, folder);
    view.Show();
    WaitWhilePainting([&] { return view.TablePupils->RowCount() > 0; }, std::chrono::minutes(1));
    const double first = Seconds(TClock::now() - start);
    WaitWhilePainting([&] { return !view.Loading(); }, std::chrono::minutes(5));
    const double all = Seconds(TClock::now() - start);
    std::printf("opening %d: first rows %.3f s, all %.3f s (%d pupils)\n", run, first, all,
                view.TablePupils->RowCount());
    std::fflush(stdout);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return 0;
}
