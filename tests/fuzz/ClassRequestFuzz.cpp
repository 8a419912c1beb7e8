// Requests of every shape to a class with pupils in it, as the server would hand them
// over: whatever arrives is answered with a status the page knows, a JSON answer that a
// strict reader reads, and the class goes on. Built with libFuzzer under the sanitizers.
#include <QApplication>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Application.h"
#include "ClassProtocol.h"
#include "Json.h"

namespace {

constexpr const char* kCode = "k7m2p9x3";
// The order matters: the fuzz target recognises "/api/wait" by its index, 9, so an entry put
// before it would shift that check to another path.
const char* const kPaths[] = {"/",        "/page.js",  "/page.css",   "/api/class", "/api/join", "/api/sitting",
                              "/api/mark", "/api/retry", "/api/next", "/api/wait",  "",          "/api/../api/mark"};

// Builds the class on first use and keeps it for the whole process, so its state carries over from
// one input to the next. The number source, the clock and the numbered passes are fixed, so the
// same sequence of inputs meets the same values.
TClassroom& Class() {
  static TClassroom* classroom = [] {
    int passes = 0;
    auto* made = new TClassroom(kCode, {"あべ", "いとう", "うえだ"},
                                {[] { return std::uint64_t{5}; }, [] { return std::string("2026-12-17T10:00:00+09:00"); },
                                 [passes]() mutable { return "pass" + std::to_string(++passes); }});
    TSheetSettings settings;
    settings.Looks.ValueMin = -20, settings.Looks.ValueMax = 50, settings.Rule = {-20, 50, 5};
    made->SetSettings(settings);
    return made;
  }();
  return *classroom;
}

TClassProtocol& Protocol() {
  static TClassProtocol* protocol = new TClassProtocol(Class());
  return *protocol;
}

// The pass most recently handed out in an answer, empty until then. It lets later inputs act as a
// pupil who has joined.
std::string& Pass() {
  static std::string pass;
  return pass;
}

// Aborts instead of returning an error, because a crash is what makes libFuzzer report and save
// the input.
void Check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  // Must be set before QApplication is constructed, which picks its platform then; offscreen needs
  // no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static QApplication application(*argc, *argv);
  static TApplication toolkit;
  return 0;
}

// The first byte picks the path, the second the method, code, content type and pupil, and the
// remaining bytes fill the body or extend the target. With a second byte of 3, bit 0 gives POST
// and (3 >> 1) & 3 is 1, so the request carries the current pass.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::uint8_t route = data[0], how = data[1];
  const std::string rest(reinterpret_cast<const char*>(data + 2), size - 2);
  THttpRequest request;
  request.Method = how & 1 ? "POST" : (how & 8 ? "PUT" : "GET");
  // The other code differs from kCode in its last character alone.
  request.Target = std::string("/") + (how & 16 ? "k7m2p9x4" : kCode) + kPaths[route % std::size(kPaths)];
  if (request.Method == "POST") request.Body = rest;
  else request.Target += rest;
  request.ContentType = how & 32 ? "text/plain" : "application/json";
  switch ((how >> 1) & 3) {
    case 1: request.Pupil = Pass(); break;
    case 2: request.Pupil = "pass999"; break;
    case 3: request.Pupil = rest.substr(0, 40); break;
    default: break;
  }
  request.Peer = "10.0.0.7";
  request.UserAgent = rest.substr(0, 64);
  if (route % std::size(kPaths) == 9 && request.Method == "GET") return 0;  // held by the server, not the class
  const THttpResponse response = Protocol().Answer(request);
  const int status = response.Status;
  Check(status == 200 || status == 308 || status == 400 || status == 401 || status == 404 || status == 405 ||
            status == 409 || status == 415,
        "a status the page knows");
  if (response.ContentType.rfind("application/json", 0) == 0) {
    const auto answer = TJson::Parse(response.Body);
    Check(answer.has_value(), "a JSON answer that reads");
    if (const TJson* pass = answer->Find("pass")) Pass() = *pass->String();
  }
  return 0;
}
