#pragma once

#include <optional>
#include <string>

#include "HttpExchange.h"

// The class's own port, where the pupils' devices find it unless the teacher says
// otherwise.
constexpr unsigned short kClassPort = 8080;

// What a pupil's page may ask of the class, each at one path under the class's code:
// the page and its two files, the class list, joining as a pupil, the pupil's sitting and
// what it can do, the wait for the class's end, and the sitting's pictures, each at an
// address named by its content.
enum TClassRoute : unsigned char {
  crPage,
  crScript,
  crStyle,
  crClass,
  crJoin,
  crSitting,
  crMark,
  crRetry,
  crNext,
  crWait,
  crPicture,
};

// A request's route in the class of `code`, or its refusal: 404 for every path but the
// class's own (so that a wrong code and a wrong file look alike), 405 for a wrong
// method, 415 for a body that is not JSON, and a redirect from the class's bare address
// to its page.
struct TRouted {
  std::optional<TClassRoute> Route;
  THttpResponse Refusal;
};
TRouted RouteOf(const std::string& code, const THttpRequest& request);

// Where a page finds the picture of this name, from the class's page; and the name that a
// crPicture request asks for.
std::string PictureAddress(const std::string& name);
std::string PictureNameOf(const THttpRequest& request);

// A refusal's response: its status, and why in a word the page can act on.
THttpResponse Refusal(int status, const std::string& why);
