#include "Secrets.h"

#include <random>

namespace {

std::string Drawn(const std::string& alphabet, int length) {
  // The system's own source (getrandom), never a seeded generator.
  std::random_device source;
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::string drawn;
  for (int i = 0; i < length; ++i) drawn += alphabet[pick(source)];
  return drawn;
}

}  // namespace

std::string NewClassCode() { return Drawn("abcdefghjkmnpqrstuvwxyz23456789", 8); }

std::string NewPass() { return Drawn("0123456789abcdef", 32); }
