#pragma once

#include <array>

#include "pages/util/BaseClass.h"

namespace vexa {

// A row of three memories (short films cut from a user's photos), each of which opens its own goto string.
class FeedMemoryListView : public BaseView {
 public:
  using Text = std::optional<std::string>;

  void autoInit();
  // `index` is 1, 2 or 3. An absent cover or text stays as it was; an absent action opens nothing.
  void bindData(int index, const Text& coverUrl, const Text& themeName, const Text& durationText,
                const Text& action);

 private:
  struct Slot {
    Ref<View> view;
    Ref<ImageView> cover;
    Ref<View> gradient;
    Ref<Label> theme;
    Ref<Label> duration;
  };
  Slot makeSlot() const;

  std::array<Slot, 3> slots_;
};

}  // namespace vexa
