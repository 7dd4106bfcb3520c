#pragma once

#include <QBackingStore>
#include <QWindow>

#include "desktop/window/Pacer.h"

class QSinglePointEvent;

namespace vexa::desktop {

// The app in a window of the phone's size, or smaller where the screen is too low for that. The mouse is a
// finger, its wheel scrolls, Esc and its back button go back, and Ctrl+Q quits.
class PhoneWindow : public QWindow {
 public:
  explicit PhoneWindow(App& app);

  // From points to the window's units.
  double zoom() const { return width() / phone_.device.screenWidth; }
  bool isAsleep() const { return pacer_.isAsleep(); }

  // Runs when the window has come into view with its frame.
  Action onShown;

 protected:
  bool event(QEvent* event) override;
  void exposeEvent(QExposeEvent*) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void fitScreen();
  bool showFrame();
  void present(const QRect& pixels);
  void followFocus();
  Point pointOf(const QSinglePointEvent& event) const;

  App& app_;
  Phone& phone_;
  QBackingStore store_{this};
  std::optional<Frame> frame_;
  std::weak_ptr<TextField> editing_;
  Pacer pacer_;
};

}  // namespace vexa::desktop
