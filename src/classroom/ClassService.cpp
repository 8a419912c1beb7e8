#include "ClassService.h"

#include <iostream>
#include <thread>
#include <utility>

#include "Compression.h"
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
      FProtocol(*FClassroom),
      FKeeper(std::make_shared<const TRoundKeeper>(keeper)),
      FOptions(std::move(options)),
      FAlive(std::make_shared<TAlive>(TAlive{this})),
      FQueue([&context, alive = std::weak_ptr<TAlive>(FAlive)](const TRoundKeeper::TKept& kept) {
        RunOnUiThread(context, [alive, kept] {
          const auto standing = alive.lock();
          if (!standing) return;
          if (kept.InPlace || kept.Waiting) standing->Service->FClassroom->RoundKept();
          if (standing->Service->OnKept) standing->Service->OnKept(kept);
        });
      }),
      FWaits(FOptions.WaitBound),
      FKeeping(FKeeper->ClassFile()) {
  FKeeping.OnFailure = [this](const std::string& why) {
    if (!FToldNotKept.exchange(true))
      std::cerr << "vennicort02: " << why << "; the class cannot be taken up again after a restart\n";
  };
  FClassroom->OnRecord = [this](const TUnkeptRound& round) { FQueue.Add(FKeeper, round.Record, round.Name); };
  FClassroom->OnPassesChange = [this] { TakePasses(); };
  TakePasses();
}

void TClassService::KeepClass() { FKeeping.Keep(FClassroom->StateText()); }

void TClassService::ForgetClass() { FKeeping.Forget(); }

void TClassService::TakePasses() {
  const std::vector<std::string> passes = FClassroom->Passes();
  const std::lock_guard lock(FPassesMutex);
  FPasses = {passes.begin(), passes.end()};
}

bool TClassService::HoldsPass(std::string_view pass) const {
  const std::lock_guard lock(FPassesMutex);
  return FPasses.contains(pass);
}

TClassService::~TClassService() {
  StopServing(false);
  FQueue.KeepRestWaiting();
}

std::string TClassService::Start() {
  if (FServer) return {};
  auto server = std::make_unique<THttpServer>(
      FOptions.Limits, Delivering([this, alive = std::weak_ptr<TAlive>(FAlive)](THttpRequest request, THttpRespond respond) {
        // On the server's thread: only the routes, which hold the class's code alone.
        const TRouted routed = FProtocol.Route(request);
        if (routed.Route == crWait) {
          // A page that waits is there: its seat stays its own.
          if (HoldsPass(request.Pupil))
            RunOnUiThread(FContext, [alive, pass = request.Pupil] {
              if (const auto standing = alive.lock()) standing->Service->FClassroom->Seen(pass);
            });
          return FWaits.Add(std::move(respond));
        }
        if (!routed.Route) return respond(routed.Refusal);
        RunOnUiThread(FContext, [alive, route = *routed.Route, request = std::move(request), respond = std::move(respond)] {
          const auto standing = alive.lock();
          if (!standing) return respond(Refusal(503, "closed"));
          // A page hears of a change once it is on the disk: a round shown as marked is
          // then kept, if not yet in the class folder.
          standing->Service->FKeeping.AfterKept(
              [respond, response = standing->Service->FProtocol.Answer(route, request)] { respond(response); });
        });
      }),
      // A joined page is bounded as itself, whatever address it shares with its class.
      [this](std::string_view pass) { return HoldsPass(pass); });
  for (const std::string& address : FOptions.Addresses)
    if (std::string why = server->Listen(address, FOptions.Port); !why.empty()) return why;
  FPorts = server->Ports();
  // Only a class served is kept: a program that cannot listen leaves the class of the one
  // that does as it is.
  FClassroom->OnChange = [this] { KeepClass(); };
  // Those of a class before, or of this one before a restart, each under its own name.
  for (const TUnkeptRound& round : FClassroom->Unkept()) FQueue.Add(FKeeper, round.Record, round.Name);
  KeepClass();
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

void TClassService::StopServing(bool endClass) {
  if (FServer) {
    if (endClass) {
      FWaits.Close();
      std::this_thread::sleep_for(kGoodbye);
    }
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
  if (FQueue.WaitIdle(bound)) {
    ForgetClass();
    return true;
  }
  const TRecordQueue::TSpilled spilled = FQueue.KeepRestWaiting();
  if (why) *why = SpilledWhy(*FKeeper, bound, spilled);
  // What was kept nowhere stays with the class, to be kept at its next start.
  if (spilled.NotKept == 0) ForgetClass();
  return spilled.NotKept == 0;
}
