#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// Stands in for the host's private chat: shows who the user under "targetID" is. It sends no messages.
class SingleChat : public Bindable {
 public:
  explicit SingleChat(Window& window) : window_(window) {}
  void build();

 private:
  void showPeer(const Value& profile);

  Window& window_;
  Ref<ImageView> picture_;
  Ref<Label> name_;
};

}  // namespace vexa::desktop
