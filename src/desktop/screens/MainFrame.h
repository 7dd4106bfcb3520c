#pragma once

#include <array>

#include "desktop/screens/Scaffold.h"
#include "desktop/screens/TabBar.h"

namespace vexa::desktop {

// The host's main frame. Its tabs are its own discovery screen, which leads to the match card, the
// publishing sheet, the notices and the own profile. A tab's page starts when it is first shown.
class MainFrame : public Bindable {
 public:
  explicit MainFrame(Window& window) : window_(window) {}
  void build();

 private:
  enum Tab { kDiscover, kPublish, kNotices, kMe, kTabCount };

  struct Content {
    Ref<View> view;
    // Null for what the host draws itself.
    Ref<Window> page;
  };

  void tapped(Tab tab);
  void select(Tab tab);
  Content start(Tab tab);
  Content embed(std::string_view page, const Map& parameters);
  double barHeight() const;

  Window& window_;
  Ref<View> stage_;
  Ref<TabBar> bar_;
  std::array<Content, kTabCount> contents_;
  Tab selected_ = kDiscover;
};

}  // namespace vexa::desktop
