#pragma once

#include "host/services/Device.h"
#include "host/ui/Ui.h"

namespace vexa {

// The glass: the root of the view tree, its layout and painting, and the keyboard's focus.
class Screen {
 public:
  // `scope` is the phone's own.
  Screen(const Device& device, Graphics& graphics, Ref<Scope> scope);
  Screen(const Screen&) = delete;
  ~Screen();

  const Device& device() const { return device_; }
  Graphics& graphics() const { return graphics_; }
  // Makes the host's own views, which last as long as the phone.
  const Ui& ui() const { return ui_; }
  View& root() const { return *root_; }

  // Redoes the layout where something changed.
  void layOut();
  // Lays out, then paints everything.
  void paint(Canvas& canvas);
  // Whether anything visible has changed since the last `paint`.
  bool needsPaint() const { return needsPaint_; }
  void invalidate();
  // Tells a sleeping host that `needsPaint` has become true.
  Action onInvalidate;

  Ref<TextField> focusedField() const { return focused_.lock(); }
  // Null puts the keyboard away.
  void focus(const Ref<TextField>& field);
  // The keyboard came up for a field of this page, or went away from one.
  std::function<void(const Stage& stage, bool showing)> onKeyboard;

 private:
  const Device& device_;
  Graphics& graphics_;
  bool needsPaint_ = true;
  bool layingOut_ = false;
  std::weak_ptr<TextField> focused_;
  Ui ui_;
  Ref<View> root_;
};

}  // namespace vexa
