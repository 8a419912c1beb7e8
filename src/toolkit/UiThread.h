#pragma once

#include <chrono>
#include <functional>

class TControl;

// Runs `action` on the UI thread, after the events already waiting there; callable from
// any thread while `context` lives. It is dropped when `context`'s window goes first.
void RunOnUiThread(const TControl& context, std::function<void()> action);

// Runs `action` on the UI thread once `delay` has passed; dropped as RunOnUiThread's. Called
// on the UI thread.
void RunOnUiThreadAfter(const TControl& context, std::chrono::milliseconds delay, std::function<void()> action);

// Lets the UI thread deliver what other threads send it (RunOnUiThread) and paint, but
// takes no input, until `done` holds or `bound` has passed; whether `done` holds.
bool WaitWhilePainting(const std::function<bool()>& done, std::chrono::milliseconds bound);
