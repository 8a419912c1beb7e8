#include "Classroom.h"

#include <algorithm>
#include <utility>

#include "ChosenAnswers.h"
#include "ClassSitting.h"
#include "DeviceName.h"
#include "PracticeTexts.h"
#include "RecordFileName.h"

TClassroom::TClassroom(std::string code, const std::vector<std::string>& names, TClassEnvironment environment)
    : FCode(std::move(code)), FEnvironment(std::move(environment)), FNamed(!names.empty()) {
  for (std::size_t i = 0; i < names.size() && i < kMaxSeats; ++i) FNames.push_back(names[i]);
  if (!FNamed)
    for (int seat = 1; seat <= kSeats; ++seat) FNames.push_back(std::to_string(seat) + "番");
}

TClassroom::~TClassroom() = default;

TClassroom::TSitting* TClassroom::SittingOf(const std::string& pass) {
  const auto held = FPasses.find(pass);
  if (pass.empty() || held == FPasses.end()) return nullptr;
  return FSittings.at(held->second).get();
}

std::chrono::steady_clock::time_point TClassroom::Clock() const {
  return FEnvironment.Clock ? FEnvironment.Clock() : std::chrono::steady_clock::now();
}

// A seat is its device's while the device is heard from: another device is refused it
// until the teacher frees it or the device has been silent for long (a tablet that died).
// A device that chooses another name leaves the seat it held.
TJoined TClassroom::Join(int seat, const TJoiningDevice& device) {
  if (seat < 1 || seat > static_cast<int>(FNames.size())) return {cfSeat, {}};
  TSitting* own = SittingOf(device.Pass);
  // A pupil who left keeps their own device's sitting, and no other device takes it.
  if (FLeft.count(seat) && !(own && own->Seat == seat)) return {cfSeat, {}};
  if (!MayJoinFrom(device.Address)) return {cfJoins, {}};
  const int chosen = seat;
  const auto found = FSittings.find(chosen);
  TSitting* wanted = found == FSittings.end() ? nullptr : found->second.get();
  if (wanted && wanted != own && !wanted->Pass.empty() && Clock() - wanted->Seen < kSeatHeld) return {cfTaken, {}};
  if (own && own != wanted) Release(*own);
  if (!wanted) {
    auto& made = FSittings[chosen];
    made = std::make_unique<TSitting>(chosen);
    wanted = made.get();
    DrawRound(*wanted);
  }
  wanted->Device = DeviceName(device.Address, device.UserAgent);
  wanted->Session.SetMachine(wanted->Device);
  wanted->Seen = Clock();
  if (wanted != own) {
    FPasses.erase(wanted->Pass);
    wanted->Pass = FEnvironment.NewPass();
    FPasses[wanted->Pass] = chosen;
    if (OnPassesChange) OnPassesChange();
  }
  Changed();
  return {cfNone, wanted->Pass};
}

// So that no device can churn through the seats, while a class behind one address joins
// at once.
bool TClassroom::MayJoinFrom(const std::string& address) {
  const auto now = Clock();
  const auto refilled = [now](TJoinBucket& bucket) {
    const std::chrono::duration<double> since = now - bucket.At;
    bucket.Left = std::min(kJoinBurst, bucket.Left + since.count() * kJoinsPerSecond);
    bucket.At = now;
    return bucket.Left >= kJoinBurst;
  };
  // Addresses that have joined nothing for long hold nothing.
  if (FJoins.size() > 4 * kMaxSeats)
    for (auto entry = FJoins.begin(); entry != FJoins.end();) entry = refilled(entry->second) ? FJoins.erase(entry) : std::next(entry);
  auto [bucket, added] = FJoins.try_emplace(address, TJoinBucket{kJoinBurst, now});
  refilled(bucket->second);
  if (bucket->second.Left < 1) return false;
  bucket->second.Left -= 1;
  return true;
}

void TClassroom::Release(TSitting& sitting) {
  FPasses.erase(sitting.Pass);
  sitting.Pass.clear();
  sitting.Device.clear();
  if (OnPassesChange) OnPassesChange();
}

bool TClassroom::FreeSeat(int seat) {
  const auto found = FSittings.find(seat);
  if (found == FSittings.end() || found->second->Pass.empty()) return false;
  Release(*found->second);
  Changed();
  return true;
}

bool TClassroom::Seen(const std::string& pass) {
  TSitting* sitting = SittingOf(pass);
  if (sitting) sitting->Seen = Clock();
  return sitting != nullptr;
}

std::vector<std::string> TClassroom::Passes() const {
  std::vector<std::string> passes;
  for (const auto& [pass, seat] : FPasses) passes.push_back(pass);
  return passes;
}

void TClassroom::DrawRound(TSitting& sitting) {
  sitting.Before = sitting.Tally();
  sitting.DrawnFocus = sitting.Session.Focus();
  sitting.Session = TPracticeSession({}, {[&sitting, seed = FEnvironment.Seed] { return sitting.NextSeed(seed); },
                                          FEnvironment.Now, sitting.Device});
  sitting.Session.SetPupil(FNames[static_cast<std::size_t>(sitting.Seat - 1)]);
  sitting.Settings = FSettings;
  sitting.DrawnExercise = FExercise;
  sitting.DrawnWeather = FWeather;
  sitting.Changes.clear();
  Redraw(sitting);
  ++sitting.Round;
  sitting.Marked = false;
}

void TClassroom::Redraw(TSitting& sitting) {
  sitting.DrawSeeds.clear();
  sitting.Session.SetFocus(sitting.DrawnFocus);
  sitting.Session.SetSettings(sitting.Settings.Practice());
  sitting.Session.SetWeather(sitting.DrawnWeather);
  sitting.Notice = sitting.Session.ChooseExercise(sitting.DrawnExercise) ? std::string() : kDayRefusedNotice;
}

TClassRefusal TClassroom::Change(const std::string& pass, const TChange& change) {
  TSitting* found = SittingOf(pass);
  if (!found) return cfPupil;
  TSitting& sitting = *found;
  sitting.Seen = Clock();
  // Sent again after it was taken: the page is shown where the sitting stands.
  if (change.Step < sitting.Step) return cfNone;
  if (change.Step > sitting.Step) return cfStep;
  // What no button on the page gives: a mark with every question closed, another try
  // with none wrong; and more tries at one round than any child makes, which would only
  // grow what is kept of the class.
  if ((change.Kind == scMark && !sitting.Session.Round().AnyOpen()) ||
      (change.Kind == scRetry && !sitting.Session.Round().AnyWrong()) ||
      (change.Kind != scNext && sitting.Changes.size() >= kMaxChangesPerRound))
    return cfState;
  if (change.Kind == scNext) {
    DrawRound(sitting);
  } else {
    const std::optional<TMarked> marked = Apply(sitting, change);
    if (!marked) return cfResponses;
    sitting.Changes.push_back(change);
    if (marked->Record) KeepRound(*marked->Record);
  }
  ++sitting.Step;
  Changed();
  return cfNone;
}

// A mark or another try, as the page asked it or as it is made again from what was kept.
std::optional<TMarked> TClassroom::Apply(TSitting& sitting, const TChange& change) {
  if (change.Kind == scRetry) {
    sitting.Session.Retry();
    sitting.Marked = false;
    return TMarked{};
  }
  const TPracticeSession& session = sitting.Session;
  const TRound& round = session.Round();
  const TDayGraphRange graph = session.Exercise() == exDay ? DayGraphRange(session.Day()) : TDayGraphRange{};
  if (static_cast<int>(change.Responses.size()) != round.Count()) return std::nullopt;
  for (int question = 1; question <= round.Count(); ++question)
    if (!GivenByControl(round.Exercise(), question, change.Responses[static_cast<std::size_t>(question - 1)],
                        sitting.Settings.Scale(), graph))
      return std::nullopt;
  for (int question = 1; question <= round.Count(); ++question)
    sitting.Session.Respond(question, change.Responses[static_cast<std::size_t>(question - 1)]);
  sitting.Marked = true;
  return sitting.Session.Mark();
}

void TClassroom::KeepRound(const TRoundRecord& record) {
  FUnkept.push_back({NewRecordFileName(), record});
  if (OnRecord) OnRecord(FUnkept.back());
}

void TClassroom::RoundKept() {
  if (FUnkept.empty()) return;
  FUnkept.erase(FUnkept.begin());
  if (OnChange) OnChange();
}

std::optional<TSittingShown> TClassroom::Shown(const std::string& pass) {
  TSitting* sitting = SittingOf(pass);
  if (!sitting) return std::nullopt;
  sitting->Seen = Clock();
  return TSittingShown{sitting->Session, sitting->Settings, sitting->Step,  sitting->Round,
                       sitting->Marked,  sitting->Notice,   sitting->Tally(), ShownName(sitting->Seat)};
}

std::vector<TClassStanding> TClassroom::Standings() const {
  std::vector<TClassStanding> standings;
  for (std::size_t i = 0; i < FNames.size(); ++i) {
    const int seat = static_cast<int>(i + 1);
    const auto found = FSittings.find(seat);
    const TSitting* sitting = found == FSittings.end() ? nullptr : found->second.get();
    standings.push_back({seat, FNames[i], sitting && !sitting->Pass.empty(), sitting != nullptr,
                         sitting ? sitting->Device : std::string(), sitting ? sitting->Tally() : TTally{},
                         sitting ? sitting->Session.Practising() : std::nullopt, FLeft.count(seat) > 0});
  }
  return standings;
}

void TClassroom::Changed() {
  if (OnChange) OnChange();
  if (OnStandingsChange) OnStandingsChange();
}
