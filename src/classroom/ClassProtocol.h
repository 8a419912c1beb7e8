#pragma once

#include "ClassPictures.h"
#include "ClassRoutes.h"
#include "Classroom.h"
#include "HttpExchange.h"

// The class's face to the pupils' pages: each request read into a call of the class (a
// seat, a pass, a change of a sitting) and the class's state written as the answer: the
// whole sitting where a page may not have it, only what a mark or a try changed where it
// does, each picture by its address, which serves it to be kept for good. The page and
// its files and the class list are answered here too.
//
//   TClassProtocol protocol(classroom);
//   const TRouted routed = protocol.Route(request);          // from any thread
//   respond(routed.Route ? protocol.Answer(*routed.Route, request) : routed.Refusal);
class TClassProtocol {
 public:
  explicit TClassProtocol(TClassroom& classroom);

  // The request's route in the class, or its refusal; from any thread (it reads the
  // class's code alone).
  TRouted Route(const THttpRequest& request) const { return RouteOf(FCode, request); }
  // The answer to a request on its route, or its refusal (4xx, and nothing changed); not
  // for the wait for the class's end, which the server holds. On the class's thread.
  THttpResponse Answer(TClassRoute route, const THttpRequest& request);
  // Routed, then answered.
  THttpResponse Answer(const THttpRequest& request);

 private:
  THttpResponse Join(const THttpRequest& request);
  THttpResponse Change(TClassRoute route, const THttpRequest& request);
  // The sitting of `pass`, whole or as a mark changes it.
  THttpResponse Sitting(const std::string& pass, bool whole = true);
  THttpResponse Picture(const THttpRequest& request) const;

  TClassroom& FClass;
  const std::string FCode;
  TClassPictures FPictures;
};
