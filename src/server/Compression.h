#pragma once

#include <string>
#include <string_view>

#include "HttpExchange.h"

// How an answer travels to a device: compressed as its browser takes it, and answered
// "not modified" where the browser holds it already. A class shares one access point, so
// the bytes of every answer are the class's wait.

enum TContentCoding : unsigned char { ccIdentity, ccGzip, ccBrotli };

// What an Accept-Encoding value allows, each coding's weight in thousandths (0: refused).
struct TAcceptedCodings {
  int Brotli = 0;
  int Gzip = 0;
  int Identity = 1;
  // Whether identity was weighed by the value itself (by name or by "*"), rather than
  // acceptable because it was not refused.
  bool IdentityNamed = false;
};
// Element by element, the first mention of a coding counting; an element whose weight is
// malformed counts as absent. An empty value allows identity alone.
TAcceptedCodings AcceptedCodings(std::string_view acceptEncoding);

// The coding for a body of `type` and `bytes`: the heaviest the browser takes, brotli
// before gzip on equal weights, neither for a small body (its saving lost in a packet) or
// a type that is compressed already. Identity where nothing else is taken, even when the
// browser refused it: a browser that takes nothing can read nothing else either.
TContentCoding ChosenCoding(const TAcceptedCodings& accepted, std::string_view type, std::size_t bytes);
// Whether a type gains from compression (text, JSON, script, SVG), so that its answer
// depends on Accept-Encoding.
bool CompressibleType(std::string_view type);

// The body in that coding.
std::string Encoded(std::string_view body, TContentCoding coding);
// The Content-Encoding token of a coding; "" for identity.
std::string_view CodingName(TContentCoding coding);

// The response as it goes to the device that asked `request`: "304 Not Modified" with an
// empty body where its If-None-Match holds the response's ETag, else in the chosen coding
// with Content-Encoding, "Vary: Accept-Encoding" on every compressible type, and the ETag
// of that coding (a strong tag names one sequence of bytes).
THttpResponse Delivered(THttpResponse response, const THttpRequest& request);

// A handler whose every answer is Delivered to the device that asked it, on the thread
// that answers.
THttpHandler Delivering(THttpHandler handler);
