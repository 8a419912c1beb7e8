/*
 * Works out which way of misreading a scale leads from the value asked to the answer given.
 * Misread predicts the answer that a misconception produces, and Explains tests a kind against an
 * actual answer; both lean on the numbered interval around the value. ClassifyRound gathers the
 * kinds that explain a wrong answer and lets Support choose between them by the rest of the round.
 * ClassifyMistake is the same path with a round of one reading.
 */
#include "Mistakes.h"

#include <climits>
#include <cstdlib>

#include "Scale.h"

namespace {

// The numbered interval that a value lies in, in long long so that the sign of the
// smallest int or a far answer cannot overflow.
struct TInterval {
  long long Lower = 0;
  long long Upper = 0;
  bool OnNumber = true;
};

std::optional<TInterval> IntervalOf(long long value, const TRecordedScale& scale) {
  if (scale.NumberInterval <= 0) return std::nullopt;
  // The interval starts at the number below, under zero too: -6 on tens lies in -10 to 0.
  const long long lower = FloorToMultiple(value, scale.NumberInterval);
  return TInterval{lower, lower + scale.NumberInterval, value == lower};
}

// The number that a child counts lines from: the one nearer zero, upwards above zero and
// downwards below it.
long long CountedFrom(long long value, const TInterval& interval) {
  return value >= 0 ? interval.Lower : interval.Upper;
}

// Gives none where the misconception has nothing to act on. A value on a number needs no lines
// counted, so there only the sign can go wrong, which is why that kind is settled before the
// interval is looked at.
std::optional<long long> Misread(TMistake kind, long long value, const TRecordedScale& scale) {
  if (kind == msSignMissed) return value < 0 ? std::optional<long long>(-value) : std::nullopt;
  const std::optional<TInterval> interval = IntervalOf(value, scale);
  if (!interval || interval->OnNumber || scale.LineInterval <= 0) return std::nullopt;
  const long long from = CountedFrom(value, *interval);
  switch (kind) {
    case msEachLineOne:
      // On lines of 2 and numbers of 10, -6 is three lines below 0 and becomes 0 + -6 / 2 = -3.
      return from + (value - from) / scale.LineInterval;
    case msNearestNumber:
      // The middle goes to the upper number, so 25 predicts 30 and -5 predicts 0.
      return value - interval->Lower < interval->Upper - value ? interval->Lower : interval->Upper;
    case msBelowZeroWrongEnd:
      if (value >= 0) return std::nullopt;
      // Mirrors the value within its interval: -8 between -10 and 0 becomes -2.
      return interval->Lower + interval->Upper - value;
    case msOneLineOff:
      // The extra line leads away from the number counted from: on lines of 2, 26 becomes 28 and
      // -6 becomes -8.
      return value + (value >= from ? scale.LineInterval : -scale.LineInterval);
    default:
      return std::nullopt;
  }
}

// Accepts more than Misread predicts: a line off in either direction, either number at the middle,
// and a sign wrong on a positive value as well. Kinds without a case of their own are compared
// with the prediction.
bool Explains(TMistake kind, long long value, long long answer, const TRecordedScale& scale) {
  const long long distance = std::llabs(answer - value);
  const std::optional<TInterval> interval = IntervalOf(value, scale);
  const bool between = interval && !interval->OnNumber;
  switch (kind) {
    case msSignMissed:
      return value != 0 && answer == -value;
    case msOneLineOff:
      return scale.LineInterval > 0 && distance == scale.LineInterval;
    case msNearestNumber: {
      // At the middle either number is as near.
      if (!between) return false;
      const long long below = value - interval->Lower, above = interval->Upper - value;
      return (answer == interval->Lower && below <= above) || (answer == interval->Upper && above <= below);
    }
    case msNumberBeside:
      return scale.NumberInterval > 0 && distance == scale.NumberInterval;
    case msWrongEnd:
      // 23 between 20 and 30 matches 20 + 30 - 23 = 27.
      return between && value > 0 && answer == interval->Lower + interval->Upper - value;
    case msWrongWay: {
      if (!between) return false;
      const long long below = value - interval->Lower, above = interval->Upper - value;
      // 22 lies 2 above 20, so 18 matches. At the middle both directions do: 25 matches 15 and 35.
      return (below <= above && answer == interval->Lower - below) ||
             (above <= below && answer == interval->Upper + above);
    }
    default: {
      const std::optional<long long> misread = Misread(kind, value, scale);
      // On lines of one degree, counting every line as one predicts the value itself, which
      // explains no mistake.
      return misread && *misread != value && *misread == answer;
    }
  }
}

// How far the round's other readings bear out `kind` for the reading at `at`.
int Support(TMistake kind, const std::vector<TReadValue>& readings, std::size_t at, const TRecordedScale& scale) {
  int support = 0;
  for (std::size_t other = 0; other < readings.size(); ++other) {
    if (other == at) continue;
    const TReadValue& reading = readings[other];
    // A reading that went wrong in some other way also counts against a misconception that could
    // have shown there. Slips gain support but lose none.
    if (reading.Answer != reading.Value && Explains(kind, reading.Value, reading.Answer, scale))
      ++support;
    else if (IsMisconception(kind) && CanShow(kind, reading.Value, scale))
      --support;
  }
  return support;
}

}  // namespace

std::optional<int> MisreadAs(TMistake kind, int value, const TRecordedScale& scale) {
  if (!IsMisconception(kind)) return std::nullopt;
  const std::optional<long long> misread = Misread(kind, value, scale);
  // Negating the smallest int gives a number that no int holds, so the range is checked before
  // narrowing.
  if (!misread || *misread == value || *misread < INT_MIN || *misread > INT_MAX) return std::nullopt;
  return static_cast<int>(*misread);
}

bool CanShow(TMistake kind, int value, const TRecordedScale& scale) {
  return MisreadAs(kind, value, scale).has_value();
}

std::optional<TMistake> ClassifyMistake(int value, int answer, const TRecordedScale& scale) {
  // With no other readings the support is 0 for every kind, so the first that explains the answer
  // wins: on lines of 5, 25 read as 30 is the nearest number, not a line off.
  return ClassifyRound({{value, answer}}, scale).front();
}

std::vector<std::optional<TMistake>> ClassifyRound(const std::vector<TReadValue>& readings,
                                                   const TRecordedScale& scale) {
  std::vector<std::optional<TMistake>> kinds(readings.size());
  for (std::size_t at = 0; at < readings.size(); ++at) {
    const TReadValue& reading = readings[at];
    if (reading.Answer == reading.Value) continue;
    // Other is what no kind explains.
    std::optional<TMistake> best;
    int bestSupport = 0;
    for (int kind = 0; kind < msOther; ++kind) {
      const auto mistake = static_cast<TMistake>(kind);
      if (!Explains(mistake, reading.Value, reading.Answer, scale)) continue;
      const int support = Support(mistake, readings, at, scale);
      // The first kind that explains the answer is taken even with negative support; after that
      // only strictly greater support replaces it, which keeps the earlier kind on a tie.
      if (!best || support > bestSupport) {
        best = mistake;
        bestSupport = support;
      }
    }
    kinds[at] = best.value_or(msOther);
  }
  return kinds;
}
