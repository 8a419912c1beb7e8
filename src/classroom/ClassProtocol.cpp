/*
 * Turns routed requests into calls on the class, and what comes back into JSON, SVG or a refusal.
 * Join gives a page its pass; the sitting and its changes are then asked for with that pass. Both
 * Join and Change check the body's fields one by one and answer the first bad one before the class
 * is asked to act on them. Sitting hands the JSON writers the same picture store in which Picture
 * later looks up names.
 */
#include "ClassProtocol.h"

#include <limits>

#include "Json.h"
#include "PageFiles.h"
#include "ResponsesJson.h"
#include "SittingJson.h"

namespace {

// A picture never changes at its address; only the pupil's browser keeps it.
constexpr const char* kKeptForGood = "private, max-age=31536000, immutable";

THttpResponse Json(const std::string& body) { return {200, "application/json; charset=utf-8", body}; }

THttpResponse Refused(TClassRefusal refusal) {
  switch (refusal) {
    case cfSeat:
      return Refusal(400, "seat");
    case cfJoins: {
      THttpResponse busy = Refusal(429, "joins");
      // Joins are refused by rate, so this refusal alone tells the page when to try again.
      busy.RetryAfterSeconds = 1;
      return busy;
    }
    case cfTaken:
      return Refusal(409, "taken");
    case cfPupil:
      return Refusal(401, "pupil");
    case cfStep:
      return Refusal(409, "step");
    case cfState:
      return Refusal(409, "state");
    // Both leave the switch for the answer below it; callers test for cfNone first, so it does not
    // get here from them.
    case cfResponses:
    case cfNone:
      break;
  }
  return Refusal(400, "responses");
}

THttpResponse ClassList(const TClassroom& classroom) {
  TJsonWriter out;
  out.BeginObject().Member("named", classroom.Named()).Key("pupils").BeginArray();
  for (const int seat : classroom.Offered())
    out.BeginObject().Member("seat", seat).Member("name", classroom.ShownName(seat)).End();
  return Json(out.End().End().Text());
}

}  // namespace

// The code is copied into a constant member, so that Route can read it from any thread without
// touching the class.
TClassProtocol::TClassProtocol(TClassroom& classroom) : FClass(classroom), FCode(classroom.Code()) {}

THttpResponse TClassProtocol::Answer(const THttpRequest& request) {
  const TRouted routed = Route(request);
  return routed.Route ? Answer(*routed.Route, request) : routed.Refusal;
}

// The three changes leave the switch together and share one path, which tells them apart again by
// the route.
THttpResponse TClassProtocol::Answer(TClassRoute route, const THttpRequest& request) {
  switch (route) {
    case crPage:
    case crScript:
    case crStyle:
      return PageResponse(route);
    case crClass:
      return ClassList(FClass);
    case crJoin:
      return Join(request);
    case crWait:
      return Json(R"({"open":true})");
    case crSitting:
      return Sitting(request.Pupil);
    case crPicture:
      return Picture(request);
    case crMark:
    case crRetry:
    case crNext:
      break;
  }
  return Change(route, request);
}

THttpResponse TClassProtocol::Join(const THttpRequest& request) {
  const std::optional<TJson> body = TJson::Parse(request.Body);
  const TJson* seatValue = body ? body->Find("seat") : nullptr;
  const std::optional<long long> seat = seatValue ? seatValue->Integer() : std::nullopt;
  // The range is checked before the cast to int, which could otherwise turn 4294967297 into seat
  // 1. A missing body, field or whole number ends here too, so the body below is known to be
  // there.
  if (!seat || *seat < std::numeric_limits<int>::min() || *seat > std::numeric_limits<int>::max())
    return Refused(cfSeat);
  const TJson* leftValue = body->Find("pass");
  // A page without a pass may leave the field out and joins as a new device; a pass that is no
  // string is refused. The old pass lets the class know the device's own seat and give the same
  // pass back.
  if (leftValue && !leftValue->String()) return Refusal(400, "pass");
  const TJoined joined = FClass.Join(static_cast<int>(*seat),
                                     {leftValue ? *leftValue->String() : std::string(), request.Peer, request.UserAgent});
  if (joined.Refused != cfNone) return Refused(joined.Refused);
  TJsonWriter out;
  return Json(out.BeginObject().Member("pass", joined.Pass).End().Text());
}

THttpResponse TClassProtocol::Change(TClassRoute route, const THttpRequest& request) {
  // The pass comes first, so an unknown one gets 401 whatever its body says. A known one counts as
  // heard from even if the body is then refused.
  if (!FClass.Seen(request.Pupil)) return Refused(cfPupil);
  const std::optional<TJson> body = TJson::Parse(request.Body);
  const TJson* stepValue = body ? body->Find("step") : nullptr;
  const std::optional<long long> step = stepValue ? stepValue->Integer() : std::nullopt;
  if (!step) return Refusal(400, "step");
  TChange change{route == crMark ? scMark : route == crRetry ? scRetry : scNext, *step, {}};
  if (change.Kind == scMark) {
    // Only the form is read here; whether the count fits the round and each response could be
    // given is checked by the class.
    std::optional<std::vector<TResponse>> responses = ReadResponses(*body);
    if (!responses) return Refused(cfResponses);
    change.Responses = std::move(*responses);
  }
  // A step already taken also returns cfNone: at step 6, a mark sent again with step 5 changes
  // nothing, and the page is answered with the sitting as it stands.
  if (const TClassRefusal refused = FClass.Change(request.Pupil, change); refused != cfNone) return Refused(refused);
  // A page that marks or tries again has the round: it is told what changed.
  return Sitting(request.Pupil, change.Kind == scNext);
}

THttpResponse TClassProtocol::Sitting(const std::string& pass, bool whole) {
  const std::optional<TSittingShown> shown = FClass.Shown(pass);
  if (!shown) return Refused(cfPupil);
  return Json(whole ? SittingJson(*shown, FPictures) : MarksJson(*shown, FPictures));
}

THttpResponse TClassProtocol::Picture(const THttpRequest& request) const {
  // This only looks up and never draws, so a name whose drawings have all been pushed out gets
  // 404.
  const std::string* svg = FPictures.Picture(PictureNameOf(request));
  if (!svg) return Refusal(404, "picture");
  THttpResponse picture(200, "image/svg+xml", *svg);
  picture.CacheControl = kKeptForGood;
  return picture;
}
