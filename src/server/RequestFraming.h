#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// Where a request's head (its request line, its field lines and the empty line after them)
// ends in what has come so far: its length, or 0 while the empty line has not come.
// `searched`: how much of `received` an earlier call looked through already.
std::size_t HeadLength(std::string_view received, std::size_t searched = 0);

// 0 when the request's Transfer-Encoding lines frame its body as this server reads one: none,
// or a single final "chunked"; else its refusal: 501 for a coding the server does not know
// before the chunks, 400 for any other framing (chunked not last, or twice; a malformed
// list; any coding in an HTTP/1.0 request), after which the connection must close.
int TransferCodingRefusal(const std::vector<std::string_view>& fields, bool http10);
