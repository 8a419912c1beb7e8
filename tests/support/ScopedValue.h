#pragma once

#include <utility>

// Gives a global a value for as long as it lives, and puts the old one back however the
// test ends.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& global, T value) : FGlobal(global), FSaved(std::exchange(global, std::move(value))) {}
  ~ScopedValue() { FGlobal = std::move(FSaved); }
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;

 private:
  T& FGlobal;
  T FSaved;
};
