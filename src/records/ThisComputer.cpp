/*
 * Gives a practice session what it needs from the machine it runs on: a clock to seed its draws,
 * the local time and the computer's name.
 */
#include "ThisComputer.h"

#include <unistd.h>

#include <array>

std::string LocalTimeStamp(std::time_t at) {
  std::tm local{};
  localtime_r(&at, &local);
  std::array<char, 40> text{};
  if (std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S%z", &local) == 0) return {};
  const std::string stamp = text.data();
  // strftime writes the offset as +0900; ISO 8601 in its extended form wants +09:00.
  if (stamp.size() < 5) return stamp;
  // A 24-character stamp ending in +0900 is cut at 22, which gives +09:00.
  const std::size_t minutes = stamp.size() - 2;
  return stamp.substr(0, minutes) + ":" + stamp.substr(minutes);
}

std::string MachineName() {
  std::array<char, 256> name{};
  // The last byte stays zero, so that a name cut short still ends.
  if (gethostname(name.data(), name.size() - 1) != 0) return {};
  return name.data();
}

TSessionEnvironment ThisComputer() {
  return {[] { return RandomClock(); }, [] { return LocalTimeStamp(std::time(nullptr)); }, MachineName()};
}
