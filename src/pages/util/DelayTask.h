#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// An action that runs once after a delay, unless it is cancelled at that moment. The page keeps the task
// until then, so its maker need not.
class DelayTask : public BaseClass {
 public:
  void autoInit(double delay, Action action);

  double delay() const { return delay_; }
  bool canceled() const { return canceled_; }
  void cancel() { canceled_ = true; }
  // Undoes a cancel, and schedules nothing.
  void restart() { canceled_ = false; }

 private:
  double delay_ = 0;
  bool canceled_ = false;
};

}  // namespace vexa
