#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// Stands in for the host's photo browser: pages through "pics" from "index" on, and with "canSave" offers to
// save them. A tap closes it.
class PhotoBrowser : public Bindable {
 public:
  explicit PhotoBrowser(Window& window) : window_(window), pics_(window.extras()["pics"].array()) {}
  void build();

 private:
  Ref<View> saveButton();
  void showPosition(size_t page);

  Window& window_;
  Array pics_;
  Ref<ListView> pager_;
  Ref<Label> position_;
};

}  // namespace vexa::desktop
