#pragma once

#include <QObject>
#include <QThreadPool>
#include <atomic>

#include "host/runtime/Bound.h"

namespace vexa::desktop {

// The way from the outside world to the pages' thread. It knows whether anything is still on its way, and
// drops what has not arrived when it is destroyed.
class Background {
 public:
  Background() = default;
  Background(const Background&) = delete;
  ~Background();

  // Delivers `action` later. May be called on any thread.
  void post(Action action);

  // Runs `work` on another thread and delivers its result to `done`.
  template <typename Work, typename Done>
  void run(Work work, Done done) {
    const auto result = std::make_shared<std::invoke_result_t<Work>>();
    start([result, work = std::move(work)] { *result = work(); },
          [result, done = std::move(done)] { done(*result); });
  }

  // Announces a delivery: it is outstanding until the result, which posts an action, has been called once.
  std::function<void(Action)> expect();
  bool isBusy() const { return outstanding_ > 0; }
  // Handles events until nothing is outstanding.
  void finish();

  // Makes each delivery a turn of the phone.
  std::function<void(const Action&)> deliver = [](const Action& action) { action(); };

 private:
  void start(Action work, Action done);

  std::atomic<int> outstanding_ = 0;
  QObject inbox_;
  QThreadPool workers_;
};

}  // namespace vexa::desktop
