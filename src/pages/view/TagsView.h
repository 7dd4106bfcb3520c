#pragma once

#include "pages/model/LabelItem.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// A user's tags: a row of up to three chips, each an icon and a short text. Without a tag to show, the plain
// row leaves the layout. The match card's form scrolls between two fades, and keeps its place when empty.
class TagsView : public BaseView {
 public:
  struct Tag {
    Ref<View> contentView;
    Ref<ImageView> imageIcon;
    Ref<Label> titleL;
  };

  double height = 0;
  // The row of the chips, which in the plain form is `contentView`.
  Ref<View> liner;
  // The scrolling form's root, which is also its `contentView`; null in the plain form.
  Ref<View> outView;
  std::vector<Tag> tagArr;

  void autoInit();

  // Shows the first three items whose text has 1 to 8 characters.
  void update(const std::vector<LabelItem>& items);
  // Fills the chips from items that all qualify.
  void reload(const std::vector<LabelItem>& items);
  // The number of characters of a UTF-8 text, going by its lead bytes.
  static size_t getByteCount(std::string_view text);

 private:
  bool scrolls() const { return context().package.sharedViews.scrollingTags; }
  Ref<View> createTag();
  Ref<View> scrollingRow();
};

}  // namespace vexa
