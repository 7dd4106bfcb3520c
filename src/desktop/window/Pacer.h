#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "desktop/app/App.h"

namespace vexa::desktop {

// Runs the phone's clock by the real one, and asks for a frame when something has changed, at most sixty
// times a second. While nothing is due it sleeps, with no timer running.
class Pacer {
 public:
  // `showFrame` gives false when there is nowhere to show it.
  Pacer(App& app, std::function<bool()> showFrame);
  ~Pacer();

  // Hands the phone one piece of input, as a turn of its own.
  void feed(const Action& input);
  void wake();
  bool isAsleep() const { return !timer_.isActive(); }

 private:
  void catchUp();
  void step();

  App& app_;
  Phone& phone_;
  std::function<bool()> showFrame_;
  QElapsedTimer realTime_;
  double caughtUpTo_ = 0;
  double lastStep_ = -1;
  QTimer timer_;
};

}  // namespace vexa::desktop
