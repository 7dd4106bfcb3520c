#pragma once

#include "host/ui/Ui.h"

namespace vexa::desktop {

// The main frame's row of tabs. It only reports taps; its owner says which tab is selected.
class TabBar : public ViewObject {
 public:
  // Above the home indicator.
  static constexpr double kHeight = 56;

  struct Item {
    std::string title;
    // The packaged picture; the selected one's name ends in "_on".
    std::string icon;
    Action onTap;
  };

  TabBar(const Ui& ui, const std::vector<Item>& items, double bottomInset);

  Ref<View> rootView() const override { return root_; }
  void select(size_t index);

 private:
  struct Button {
    std::string icon;
    Ref<ImageView> picture;
    Ref<Label> title;
  };

  Ref<View> root_;
  std::vector<Button> buttons_;
};

}  // namespace vexa::desktop
