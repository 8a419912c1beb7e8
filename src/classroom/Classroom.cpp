#include "Classroom.h"

#include <algorithm>
#include <utility>

#include "DeviceName.h"
#include "Json.h"
#include "PageFiles.h"
#include "PracticeTexts.h"
#include "RecordFileName.h"
#include "SittingJson.h"

namespace {

// A written answer longer than this is no child's reading.
constexpr std::size_t kMaxWrittenBytes = 64;
// A class list longer than this is no class.
constexpr std::size_t kMaxSeats = 100;

THttpResponse Json(const std::string& body) { return {200, "application/json; charset=utf-8", body}; }

}  // namespace

struct TClassroom::TSitting {
  // Drawn anew at each round (DrawRound).
  explicit TSitting(int seat) : Seat(seat), Session({}, {}) {}
  // The seeds of the round's draw are kept, so that the round is drawn again as it was
  // when the class is taken up again.
  std::uint64_t NextSeed(const std::function<std::uint64_t()>& seed) {
    std::uint64_t drawn = 0;
    if (!Redrawn.empty()) drawn = Redrawn.front(), Redrawn.erase(Redrawn.begin());
    else drawn = seed();
    DrawSeeds.push_back(drawn);
    return drawn;
  }
  TTally Tally() const {
    const TTally now = Session.Tally();
    return {Before.Rounds + now.Rounds, Before.Asked + now.Asked, Before.Right + now.Right};
  }
  const int Seat;
  TPracticeSession Session;
  // What the round open was drawn from, and the changes made to it since, in order: all
  // that it takes to make the round again.
  TExercise DrawnExercise = exRead;
  std::optional<TWeather> DrawnWeather;
  std::vector<std::uint64_t> DrawSeeds;
  std::vector<std::pair<TClassRoute, std::string>> Changes;
  std::vector<std::uint64_t> Redrawn;
  // What the pupil's misreadings had the round open aim at when it was drawn.
  TMistakeFocus DrawnFocus;
  // The tally that the session does not hold: what was counted before the round open.
  TTally Before;
  // The sheet's settings that the round open was drawn with.
  TSheetSettings Settings;
  int Step = 0;
  int Round = 0;
  bool Marked = false;
  std::string Notice;
  // The device that holds the seat, and when it was last heard; no pass while none does.
  std::string Pass;
  std::string Device;
  std::chrono::steady_clock::time_point Seen;
};

TClassroom::TClassroom(std::string code, const std::vector<std::string>& names, TClassEnvironment environment)
    : FCode(std::move(code)), FEnvironment(std::move(environment)), FNamed(!names.empty()) {
  for (std::size_t i = 0; i < names.size() && i < kMaxSeats; ++i) FNames.push_back(names[i]);
  if (!FNamed)
    for (int seat = 1; seat <= kSeats; ++seat) FNames.push_back(std::to_string(seat) + "番");
}

TClassroom::~TClassroom() = default;

THttpResponse TClassroom::Answer(const THttpRequest& request) {
  const TRouted routed = Route(request);
  if (!routed.Route) return routed.Refusal;
  switch (*routed.Route) {
    case crPage:
    case crScript:
    case crStyle:
      return PageResponse(*routed.Route);
    case crClass: {
      TJsonWriter out;
      out.BeginObject().Member("named", FNamed).Key("pupils").BeginArray();
      for (std::size_t i = 0; i < FNames.size(); ++i)
        out.BeginObject().Member("seat", static_cast<int>(i + 1)).Member("name", FNames[i]).End();
      return Json(out.End().End().Text());
    }
    case crJoin:
      return Join(request);
    case crWait:
      return Json(R"({"open":true})");
    case crSitting:
    case crMark:
    case crRetry:
    case crNext:
      break;
  }
  TSitting* sitting = SittingOf(request.Pupil);
  if (!sitting) return Refusal(401, "pupil");
  sitting->Seen = Clock();
  if (*routed.Route == crSitting) return Shown(*sitting);
  return Change(*routed.Route, *sitting, request);
}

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
THttpResponse TClassroom::Join(const THttpRequest& request) {
  const std::optional<TJson> body = TJson::Parse(request.Body);
  const TJson* seatValue = body ? body->Find("seat") : nullptr;
  const std::optional<long long> seat = seatValue ? seatValue->Integer() : std::nullopt;
  if (!seat || *seat < 1 || *seat > static_cast<long long>(FNames.size())) return Refusal(400, "seat");
  const TJson* leftValue = body->Find("pass");
  if (leftValue && !leftValue->String()) return Refusal(400, "pass");
  if (!MayJoinFrom(request.Peer)) {
    THttpResponse busy = Refusal(429, "joins");
    busy.RetryAfterSeconds = 1;
    return busy;
  }
  const int chosen = static_cast<int>(*seat);
  TSitting* own = SittingOf(leftValue ? *leftValue->String() : std::string());
  const auto found = FSittings.find(chosen);
  TSitting* wanted = found == FSittings.end() ? nullptr : found->second.get();
  if (wanted && wanted != own && !wanted->Pass.empty() && Clock() - wanted->Seen < kSeatHeld)
    return Refusal(409, "taken");
  if (own && own != wanted) Release(*own);
  if (!wanted) {
    auto& made = FSittings[chosen];
    made = std::make_unique<TSitting>(chosen);
    wanted = made.get();
    DrawRound(*wanted);
  }
  wanted->Device = DeviceName(request.Peer, request.UserAgent);
  wanted->Session.SetMachine(wanted->Device);
  wanted->Seen = Clock();
  if (wanted != own) {
    FPasses.erase(wanted->Pass);
    wanted->Pass = FEnvironment.NewPass();
    FPasses[wanted->Pass] = chosen;
    if (OnPassesChange) OnPassesChange();
  }
  Changed();
  TJsonWriter out;
  return Json(out.BeginObject().Member("pass", wanted->Pass).End().Text());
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

void TClassroom::Seen(const std::string& pass) {
  if (TSitting* sitting = SittingOf(pass)) sitting->Seen = Clock();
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

namespace {

// The answers a page sent for the round's questions, each as the question takes it: a
// written one as text, a chosen one as a value that its view can give; none when any is
// not.
std::optional<std::vector<TResponse>> Responses(const TJson& body, const TRound& round, const TScale& scale,
                                                const TDayGraphRange& graph) {
  const TJson* given = body.Find("responses");
  const std::vector<TJson>* items = given ? given->Array() : nullptr;
  if (!items || static_cast<int>(items->size()) != round.Count()) return std::nullopt;
  std::vector<TResponse> responses;
  for (int question = 1; question <= round.Count(); ++question) {
    const TJson& item = (*items)[static_cast<std::size_t>(question - 1)];
    if (item.Kind() != TJson::jObject) return std::nullopt;
    const TJson* text = item.Find("text");
    const TJson* set = item.Find("set");
    if (item.Keys().size() != static_cast<std::size_t>((text != nullptr) + (set != nullptr))) return std::nullopt;
    TResponse response;
    if (AnswerKindOf(round.Exercise(), question) == akWritten) {
      if (set || (text && (!text->String() || text->String()->size() > kMaxWrittenBytes))) return std::nullopt;
      if (text) response.Text = *text->String();
    } else if (set) {
      const std::optional<long long> value = set->Integer();
      if (text || !value) return std::nullopt;
      long long low = 0, high = 0;
      if (round.Exercise() == exSet) {
        if (*value < scale.Min || *value > scale.Max || scale.NearestLine(static_cast<long double>(*value)) != *value)
          return std::nullopt;
        low = scale.Min, high = scale.Max;
      } else if (DayPartOf(question) == dpPoint) {
        low = graph.Low, high = graph.High;
      } else if (question == kDayHottestQuestion) {
        low = kFirstHour, high = kFirstHour + kGaugeCount - 1;
      } else {
        low = 0, high = kWeatherCount - 1;
      }
      if (*value < low || *value > high) return std::nullopt;
      response.Set = static_cast<int>(*value);
    } else if (text) {
      return std::nullopt;
    }
    responses.push_back(std::move(response));
  }
  return responses;
}

}  // namespace

THttpResponse TClassroom::Change(TClassRoute route, TSitting& sitting, const THttpRequest& request) {
  const std::optional<TJson> body = TJson::Parse(request.Body);
  const TJson* stepValue = body ? body->Find("step") : nullptr;
  const std::optional<long long> step = stepValue ? stepValue->Integer() : std::nullopt;
  if (!step) return Refusal(400, "step");
  // Sent again after it was taken: the page is shown where the sitting stands.
  if (*step < sitting.Step) return Shown(sitting);
  if (*step > sitting.Step) return Refusal(409, "step");
  // What no button on the page gives: a mark with every question closed, another try
  // with none wrong; and more tries at one round than any child makes, which would only
  // grow what is kept of the class.
  if ((route == crMark && !sitting.Session.Round().AnyOpen()) || (route == crRetry && !sitting.Session.Round().AnyWrong()) ||
      (route != crNext && sitting.Changes.size() >= kMaxChangesPerRound))
    return Refusal(409, "state");
  if (route == crNext) {
    DrawRound(sitting);
  } else {
    const std::optional<TMarked> marked = Apply(sitting, route, *body);
    if (!marked) return Refusal(400, "responses");
    sitting.Changes.emplace_back(route, request.Body);
    if (marked->Record) KeepRound(*marked->Record);
  }
  ++sitting.Step;
  Changed();
  return Shown(sitting);
}

// A mark or another try, as the page asked it or as it is made again from what was kept;
// what the mark did (none for a mark whose answers no view gives).
std::optional<TMarked> TClassroom::Apply(TSitting& sitting, TClassRoute route, const TJson& body) {
  if (route == crRetry) {
    sitting.Session.Retry();
    sitting.Marked = false;
    return TMarked{};
  }
  const TPracticeSession& session = sitting.Session;
  const TDayGraphRange graph = session.Exercise() == exDay ? DayGraphRange(session.Day()) : TDayGraphRange{};
  const auto responses = Responses(body, session.Round(), sitting.Settings.Scale(), graph);
  if (!responses) return std::nullopt;
  for (int question = 1; question <= session.Round().Count(); ++question)
    sitting.Session.Respond(question, (*responses)[static_cast<std::size_t>(question - 1)]);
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

THttpResponse TClassroom::Shown(const TSitting& sitting) {
  return Json(SittingJson({sitting.Session, sitting.Settings, sitting.Step, sitting.Round, sitting.Marked, sitting.Notice,
                           sitting.Tally()},
                          FPictures));
}

std::vector<TClassStanding> TClassroom::Standings() const {
  std::vector<TClassStanding> standings;
  for (std::size_t i = 0; i < FNames.size(); ++i) {
    const int seat = static_cast<int>(i + 1);
    const auto found = FSittings.find(seat);
    const TSitting* sitting = found == FSittings.end() ? nullptr : found->second.get();
    standings.push_back({seat, FNames[i], sitting && !sitting->Pass.empty(), sitting != nullptr,
                         sitting ? sitting->Device : std::string(), sitting ? sitting->Tally() : TTally{},
                         sitting ? sitting->Session.Practising() : std::nullopt});
  }
  return standings;
}

void TClassroom::Changed() {
  if (OnChange) OnChange();
  if (OnStandingsChange) OnStandingsChange();
}
