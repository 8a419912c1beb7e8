/*
 * Writes a round's answers as JSON and reads them back, refusing the whole list when one entry
 * does not fit.
 */
#include "ResponsesJson.h"

#include <limits>

#include "Exercise.h"
#include "Json.h"

namespace {

// A written answer longer than this is no child's reading.
constexpr std::size_t kMaxWrittenBytes = 64;

std::optional<TResponse> ReadResponse(const TJson& item) {
  if (item.Kind() != TJson::jObject) return std::nullopt;
  const TJson* text = item.Find("text");
  const TJson* set = item.Find("set");
  // The key count must match the known keys found: {"text":"5","x":1} has two keys but one known,
  // so it is refused, while {} passes as no answer. Text and set together are refused too.
  if (item.Keys().size() != static_cast<std::size_t>((text != nullptr) + (set != nullptr)) || (text && set))
    return std::nullopt;
  TResponse response;
  if (text) {
    if (!text->String() || text->String()->size() > kMaxWrittenBytes) return std::nullopt;
    response.Text = *text->String();
  }
  if (set) {
    const std::optional<long long> value = set->Integer();
    // The range is checked on the long long, because the cast to int below would otherwise change
    // a larger number silently.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
      return std::nullopt;
    response.Set = static_cast<int>(*value);
  }
  return response;
}

}  // namespace

std::string ResponsesText(const std::vector<TResponse>& responses) {
  TJsonWriter out;
  out.BeginObject().Key("responses").BeginArray();
  for (const TResponse& response : responses) {
    out.BeginObject();
    // An empty text is left out, so {"text":""} read in is written back as {}.
    if (!response.Text.empty()) out.Member("text", response.Text);
    if (response.Set) out.Member("set", *response.Set);
    out.End();
  }
  return out.End().End().Text();
}

std::optional<std::vector<TResponse>> ReadResponses(const TJson& body) {
  const TJson* given = body.Find("responses");
  const std::vector<TJson>* items = given ? given->Array() : nullptr;
  if (!items || items->size() > static_cast<std::size_t>(kDayQuestionCount)) return std::nullopt;
  std::vector<TResponse> responses;
  for (const TJson& item : *items) {
    std::optional<TResponse> response = ReadResponse(item);
    if (!response) return std::nullopt;
    responses.push_back(std::move(*response));
  }
  return responses;
}
