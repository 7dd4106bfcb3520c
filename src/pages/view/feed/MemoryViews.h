#pragma once

#include <array>

#include "pages/util/BaseClass.h"

// The small views of a user's memories: short films cut from their photos.
namespace vexa {

// A row of three covers, each of which opens its own goto string.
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

// Asks whether the profile's feed is to stop recommending memories for three days.
class MemoryPhotoDialogView : public BaseView {
 public:
  void autoInit();
  void show();
  void dismiss();
  // Tells the server, and the other pages once it has agreed.
  void requestData();

 private:
  void closeTapped();
};

// The card that leads to the host's photo-to-film maker. It is made for a dark ground.
class PhotoSlicesView : public BaseView {
 public:
  void autoInit();

 private:
  void openMaker();
};

}  // namespace vexa
