/*
 * Hands actions to Qt's event loop, tied to a control's widget, and waits for a condition in a
 * nested loop that still delivers them.
 */
#include "UiThread.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QTimer>
#include <QWidget>

#include "Control.h"

void RunOnUiThread(const TControl& context, std::function<void()> action) {
  // Queued even from the UI thread itself, so the action never runs inside the caller.
  QMetaObject::invokeMethod(context.Widget(), std::move(action), Qt::QueuedConnection);
}

void RunOnUiThreadAfter(const TControl& context, std::chrono::milliseconds delay, std::function<void()> action) {
  QTimer::singleShot(delay, context.Widget(), std::move(action));
}

bool WaitWhilePainting(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  if (done()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(bound, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  // Asked again, since the bound may have ended the loop instead of done.
  return done();
}
