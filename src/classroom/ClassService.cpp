#include "ClassService.h"

#include <thread>

#include "LanAddresses.h"
#include "UiThread.h"

namespace {

using namespace std::chrono_literals;

// How long the pages are given to hear that the class is over before the server stops.
constexpr auto kGoodbye = 300ms;

}  // namespace

// Whether the service still stands, for the work that other threads hand the UI thread.
struct TClassService::TAlive {
  TClassService* Service;
};

TClassService::TClassService(const TControl& context, std::unique_ptr<TClassroom> classroom, const TRoundKeeper& keeper,
                             TOptions options)
    : FContext(context),
      FClassroom(std::move(classroom)),
      FKeeper(std::make_shared<const TRoundKeeper>(keeper)),
      FOptions(std::move(options)),
      FAlive(std::make_shared<TAlive>(TAlive{this})),
      FQueue([&context, alive = std::weak_ptr<TAlive>(FAlive)](const TRoundKeeper::TKept& kept) {
        RunOnUiThread(context, [alive, kept] {
          if (const auto standing = alive.lock(); standing && standing->Service->OnKept) standing->Service->OnKept(kept);
        });
      }),
      FWaits(FOptions.WaitBound) {
  FClassroom->OnRecord = [this](const TRoundRecord& record) { FQueue.Add(FKeeper, record); };
  FClassroom->OnPassesChange = [this] { TakePasses(); };
  TakePasses();
}

void TClassService::TakePasses() {
  const std::vector<std::string> passes = FClassroom->Passes();
  const std::lock_guard lock(FPassesMutex);
  FPasses = {passes.begin(), passes.end()};
}

bool TClassService::HoldsPass(std::string_view pass) const {
  const std::lock_guard lock(FPassesMutex);
  return FPasses.contains(pass);
}

TClassService::~TClassService() { Stop(0ms); }

std::string TClassService::Start() {
  if (FServer) return {};
  const TClassroom& classroom = *FClassroom;
  auto server = std::make_unique<THttpServer>(
      FOptions.Limits, [this, &classroom, alive = std::weak_ptr<TAlive>(FAlive)](THttpRequest request, THttpRespond respond) {
        // On the server's thread: only the routes, which hold the class's code alone.
        const TRouted routed = classroom.Route(request);
        if (routed.Route == crWait) {
          // A page that waits is there: its seat stays its own.
          if (HoldsPass(request.Pupil))
            RunOnUiThread(FContext, [alive, pass = request.Pupil] {
              if (const auto standing = alive.lock()) standing->Service->FClassroom->Seen(pass);
            });
          return FWaits.Add(std::move(respond));
        }
        if (!routed.Route) return respond(routed.Refusal);
        RunOnUiThread(FContext, [alive, request = std::move(request), respond = std::move(respond)] {
          const auto standing = alive.lock();
          if (!standing) return respond(Refusal(503, "closed"));
          respond(standing->Service->FClassroom->Answer(request));
        });
      });
  for (const std::string& address : FOptions.Addresses)
    if (std::string why = server->Listen(address, FOptions.Port); !why.empty()) return why;
  FPorts = server->Ports();
  server->Start();
  FServer = std::move(server);
  return {};
}

std::vector<std::string> TClassService::JoinAddresses() const {
  std::vector<std::string> joins;
  for (std::size_t i = 0; i < FOptions.Addresses.size() && i < FPorts.size(); ++i) {
    const std::vector<std::string> shown =
        FOptions.Addresses[i] == "0.0.0.0" ? LanAddresses() : std::vector<std::string>{FOptions.Addresses[i]};
    for (const std::string& address : shown)
      joins.push_back("http://" + address + ":" + std::to_string(FPorts[i]) + "/" + FClassroom->Code() + "/");
  }
  return joins;
}

void TClassService::StopServing() {
  if (FServer) {
    FWaits.Close();
    std::this_thread::sleep_for(kGoodbye);
    FServer->Stop();
    FServer.reset();
  }
  FAlive.reset();
}

std::string TClassService::KeepRestWaiting(std::chrono::milliseconds waited) {
  const TRecordQueue::TSpilled spilled = FQueue.KeepRestWaiting();
  return spilled.Rounds == 0 ? std::string() : SpilledWhy(*FKeeper, waited, spilled);
}

bool TClassService::Stop(std::chrono::milliseconds bound, std::string* why) {
  StopServing();
  if (FQueue.WaitIdle(bound)) return true;
  const TRecordQueue::TSpilled spilled = FQueue.KeepRestWaiting();
  if (why) *why = SpilledWhy(*FKeeper, bound, spilled);
  return spilled.NotKept == 0;
}
