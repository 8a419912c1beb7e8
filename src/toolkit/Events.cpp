/*
 * A global count of the handlers now running tells an outermost event, whose exceptions are caught
 * here, from a nested one.
 */
#include "Events.h"

#include <exception>

namespace {

int gHandlerDepth = 0;
std::function<void(const std::string&)> gErrorSink;

class HandlerScope {
 public:
  HandlerScope() { ++gHandlerDepth; }
  ~HandlerScope() { --gHandlerDepth; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;
};

void Report(const std::string& message) {
  if (gErrorSink) gErrorSink(message);
}

}  // namespace

void FireEvent(const TNotifyEvent& event, TObject* sender) {
  if (!event) return;
  if (gHandlerDepth > 0) {
    HandlerScope scope;
    event(sender);
    return;
  }
  try {
    // The scope ends before a catch block runs, so the count is already back when the sink is
    // called, and an event fired from there is outermost again.
    HandlerScope scope;
    event(sender);
  } catch (const std::exception& error) {
    Report(error.what());
  } catch (...) {
    Report("不明なエラーが発生しました。");
  }
}

void SetEventErrorSink(std::function<void(const std::string& message)> sink) { gErrorSink = std::move(sink); }
