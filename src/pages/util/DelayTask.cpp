#include "pages/util/DelayTask.h"

namespace vexa {

void DelayTask::autoInit(double delay, Action action) {
  ensure(action != nullptr, "action should be a function to execute~");
  delay_ = delay;
  scope().delay(delay, [task = refTo(this), action = std::move(action)] {
    if (!task->canceled()) action();
  });
}

}  // namespace vexa
