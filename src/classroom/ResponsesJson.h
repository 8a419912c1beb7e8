#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Round.h"

class TJson;

// A round's answers as a page sends them and as a kept class holds them: an object with
// "responses", each {"text": "…"} for a written one, {"set": n} for a chosen one, {} for
// none.
std::string ResponsesText(const std::vector<TResponse>& responses);
// The answers of such an object; none when any is not of that shape, is no child's
// writing (too long), or there are more than any round asks.
std::optional<std::vector<TResponse>> ReadResponses(const TJson& body);
