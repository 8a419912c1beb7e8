#pragma once

#include <utility>

// Runs an action when the scope that holds it ends, however it ends: by a return or by
// an exception. It puts back what the scope changed, so the action must not throw.
template <class Action>
class TScopeGuard {
 public:
  explicit TScopeGuard(Action action) : FAction(std::move(action)) {}
  ~TScopeGuard() {
    if (FArmed) FAction();
  }
  TScopeGuard(const TScopeGuard&) = delete;
  TScopeGuard& operator=(const TScopeGuard&) = delete;

  // The scope did what it meant to: what it changed stays.
  void Dismiss() { FArmed = false; }

 private:
  Action FAction;
  bool FArmed = true;
};
