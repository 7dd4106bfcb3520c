/*
 * Carries actions from any thread to the one that `inbox_` lives on, through Qt's event queue, and
 * counts those still on their way so that finish knows when to stop.
 */
#include "desktop/services/Background.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

namespace vexa::desktop {

Background::~Background() {
  // Drops work not yet begun, then waits for the rest, which still uses `inbox_` and the count as
  // it ends.
  workers_.clear();
  workers_.waitForDone();
}

void Background::post(Action action) {
  ++outstanding_;
  auto arrive = [this, action = std::move(action)] {
    deliver(action);
    // `finish` would otherwise go on to wait for an event that never comes.
    if (--outstanding_ == 0) QAbstractEventDispatcher::instance()->wakeUp();
  };
  QMetaObject::invokeMethod(&inbox_, std::move(arrive), Qt::QueuedConnection);
}

std::function<void(Action)> Background::expect() {
  ++outstanding_;
  return [this](Action action) {
    post([this, action = std::move(action)] {
      // The post has its own count, so the total goes 1, 2, 1 and reaches 0 only after `action`
      // has run.
      --outstanding_;
      action();
    });
  };
}

void Background::finish() {
  QCoreApplication::processEvents();
  while (isBusy()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Background::start(Action work, Action done) {
  workers_.start([work = std::move(work), done = std::move(done), arrive = expect()]() mutable {
    work();
    arrive(std::move(done));
  });
}

}  // namespace vexa::desktop
