/*
 * Gathers what a round's record says about its time, computer and scale.
 */
#include "PracticeRecord.h"

#include <unistd.h>

#include <array>

#include "Thermometer.h"

std::string LocalTimeStamp(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  std::array<char, 40> text{};
  // At 0 the buffer's contents are unspecified, so an empty stamp is returned.
  if (std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local) == 0) return {};
  std::string stamp = text.data();
  // strftime writes the offset as +0900; ISO 8601 in its extended form wants +09:00.
  if (stamp.size() >= 5) stamp.insert(stamp.size() - 2, ":");
  return stamp;
}

std::string MachineName() {
  std::array<char, 256> name{};
  // A truncated name may lack its terminator; the last byte, zeroed and held back, supplies it.
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

TRecordedScale RecordedScale(const TSheetSettings& settings) {
  const TScale scale = settings.Scale();
  return {scale.Min, scale.Max, scale.LineInterval, NumberInterval(settings.Looks.TypeCharacterDegree)};
}
