#pragma once

#include <functional>
#include <string>

#include "Types.h"

// Runs an event handler for the toolkit. An exception that escapes the outermost
// handler is reported to the error sink and the event loop goes on; inside a nested
// handler it propagates to its caller, as in the component library.
void FireEvent(const TNotifyEvent& event, TObject* sender);

// Where FireEvent reports what escaped a handler; the application puts its standard
// error box here. Without a sink the report is dropped.
void SetEventErrorSink(std::function<void(const std::string& message)> sink);
