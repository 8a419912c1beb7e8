#include "Classroom.h"

#include <utility>

#include "DeviceName.h"
#include "Json.h"
#include "PageFiles.h"
#include "PracticeTexts.h"
#include "SittingJson.h"

namespace {

// A written answer longer than this is no child's reading.
constexpr std::size_t kMaxWrittenBytes = 64;
// A class list longer than this is no class.
constexpr std::size_t kMaxSeats = 100;

THttpResponse Json(const std::string& body) { return {200, "application/json; charset=utf-8", body}; }

}  // namespace

struct TClassroom::TSitting {
  TSitting(int seat, const std::string& name, TSessionEnvironment environment)
      : Seat(seat), Session({}, std::move(environment)) {
    Session.SetPupil(name);
  }
  const int Seat;
  TPracticeSession Session;
  // The sheet's settings that the round open was drawn with.
  TSheetSettings Settings;
  int Step = 0;
  int Round = 0;
  bool Marked = false;
  std::string Notice;
  std::string Pass;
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
    case crStyle: {
      const TPageFile& file = PageFile(*routed.Route);
      return {200, file.Type, std::string(file.Body)};
    }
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
  TSitting* sitting = SittingOf(request);
  if (!sitting) return Refusal(401, "pupil");
  if (*routed.Route == crSitting) return Shown(*sitting);
  return Change(*routed.Route, *sitting, request);
}

TClassroom::TSitting* TClassroom::SittingOf(const THttpRequest& request) {
  const auto pass = FPasses.find(request.Pupil);
  if (request.Pupil.empty() || pass == FPasses.end()) return nullptr;
  return FSittings.at(pass->second).get();
}

// The seat chosen takes a new pass; a device that held the seat's pass before is shown
// the class list again, so that one pupil's answers come from one device at a time.
THttpResponse TClassroom::Join(const THttpRequest& request) {
  const std::optional<TJson> body = TJson::Parse(request.Body);
  const TJson* seatValue = body ? body->Find("seat") : nullptr;
  const std::optional<long long> seat = seatValue ? seatValue->Integer() : std::nullopt;
  if (!seat || *seat < 1 || *seat > static_cast<long long>(FNames.size())) return Refusal(400, "seat");
  const int chosen = static_cast<int>(*seat);
  auto& sitting = FSittings[chosen];
  if (!sitting) {
    sitting = std::make_unique<TSitting>(chosen, FNames[static_cast<std::size_t>(chosen - 1)],
                                         TSessionEnvironment{FEnvironment.Seed, FEnvironment.Now, std::string()});
    DrawRound(*sitting);
  }
  sitting->Session.SetMachine(DeviceName(request.Peer, request.UserAgent));
  FPasses.erase(sitting->Pass);
  sitting->Pass = FEnvironment.NewPass();
  FPasses[sitting->Pass] = chosen;
  StandingsChanged();
  TJsonWriter out;
  return Json(out.BeginObject().Member("pass", sitting->Pass).End().Text());
}

void TClassroom::DrawRound(TSitting& sitting) {
  sitting.Session.SetSettings(FSettings.Practice());
  sitting.Session.SetWeather(FWeather);
  sitting.Settings = FSettings;
  sitting.Notice = sitting.Session.ChooseExercise(FExercise) ? std::string() : kDayRefusedNotice;
  ++sitting.Round;
  sitting.Marked = false;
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
  switch (route) {
    case crMark: {
      const TPracticeSession& session = sitting.Session;
      const TDayGraphRange graph = session.Exercise() == exDay ? DayGraphRange(session.Day()) : TDayGraphRange{};
      const auto responses = Responses(*body, session.Round(), sitting.Settings.Scale(), graph);
      if (!responses) return Refusal(400, "responses");
      for (int question = 1; question <= session.Round().Count(); ++question)
        sitting.Session.Respond(question, (*responses)[static_cast<std::size_t>(question - 1)]);
      const TMarked marked = sitting.Session.Mark();
      sitting.Marked = true;
      if (marked.Record && OnRecord) OnRecord(*marked.Record);
      break;
    }
    case crRetry:
      sitting.Session.Retry();
      sitting.Marked = false;
      break;
    default:
      DrawRound(sitting);
      break;
  }
  ++sitting.Step;
  StandingsChanged();
  return Shown(sitting);
}

THttpResponse TClassroom::Shown(const TSitting& sitting) {
  return Json(SittingJson({sitting.Session, sitting.Settings, sitting.Step, sitting.Round, sitting.Marked, sitting.Notice},
                          FPictures));
}

std::vector<TClassStanding> TClassroom::Standings() const {
  std::vector<TClassStanding> standings;
  for (std::size_t i = 0; i < FNames.size(); ++i) {
    const int seat = static_cast<int>(i + 1);
    const auto sitting = FSittings.find(seat);
    const bool joined = sitting != FSittings.end();
    standings.push_back({seat, FNames[i], joined, joined ? sitting->second->Session.Tally() : TTally{},
                         joined ? sitting->second->Session.Practising() : std::nullopt});
  }
  return standings;
}

void TClassroom::StandingsChanged() {
  if (OnStandingsChange) OnStandingsChange();
}
