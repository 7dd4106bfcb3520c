#pragma once

#include <QTemporaryDir>
#include <functional>
#include <stdexcept>

#include "desktop/app/App.h"

namespace vexa::test {

// The app with no window, on a virtual clock, with simulated media and a frame at 2x. Without a data folder
// among the flags it has a temporary one.
class HeadlessApp {
 public:
  explicit HeadlessApp(desktop::Flags flags, Http* http = nullptr);

  desktop::App& app() { return app_; }
  Phone& phone() { return app_.phone(); }

  // Ends the turn, and waits for every request and picture and for what follows from them.
  void finishWork();
  // Runs the clock, finishing the work that timers start as it goes.
  void wait(double seconds);

  // Asked between the steps of a wait, and by whoever runs a long task; once it says so, that task throws
  // `Stopped` at its next step.
  std::function<bool()> stopAsked;
  void stopIfAsked() const;
  const desktop::Frame& paint();

 private:
  desktop::Flags withDataFolder(desktop::Flags flags);

  std::optional<QTemporaryDir> temporaryFolder_;
  desktop::App app_;
  desktop::Frame frame_;
};

struct Stopped : std::runtime_error {
  Stopped() : std::runtime_error("stopped by a signal") {}
};

// Lets a QGuiApplication start without a display, and keeps it from the display that there may be.
void useOffscreenPlatform();

}  // namespace vexa::test
