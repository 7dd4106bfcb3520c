/*
 * Shows a user's tags in a fixed set of chips that are built once and then refilled. `autoInit`
 * makes the chips and picks the plain or the scrolling form; `update` filters the items and passes
 * the usable ones to `reload`, which fills the chips by index and takes the spare ones out of the
 * layout.
 */
#include "pages/view/TagsView.h"

#include "host/ui/Scroller.h"
#include "pages/util/StringUtils.h"

namespace vexa {
namespace {

constexpr size_t kChips = 3;
constexpr size_t kLongestText = 8;

constexpr double kPlainHeight = 45;
constexpr double kScrollingHeight = 40;
constexpr double kChipGap = 5;
constexpr double kFadeWidth = 15;

}  // namespace

void TagsView::autoInit() {
  // Must be set first: the row, the chips and the scrolling root all read `height` while they are
  // built.
  height = scrolls() ? kScrollingHeight : kPlainHeight;
  liner = ui().row()->height(height);
  while (tagArr.size() < kChips) liner->addView(createTag());
  if (scrolls()) outView = scrollingRow();
  contentView = scrolls() ? outView : liner;
}

Ref<View> TagsView::createTag() {
  const auto picture = ui().image()->size(20, 20)->marginLeft(13)->gravity(Gravity::CenterY);
  const auto title =
      label({}, 13, white(0, 0.5))->margin({.right = 15, .left = 4})->gravity(Gravity::CenterY);
  const auto chip = ui().row()
                        ->height(height)
                        ->marginLeft(tagArr.empty() ? 0 : kChipGap)
                        ->cornerRadius(15)
                        ->addViews({picture, title});
  scrolls() ? chip->bgColor(WHITE) : chip->border(1.0 / 3, white(0, 0.15));
  tagArr.push_back({chip, picture, title});
  return chip;
}

Ref<View> TagsView::scrollingRow() {
  const auto fade = [this](Color from, Color to) {
    return ui().view()->size(kFadeWidth, kMatch)->gradient(Gradient{from, to, Axis::Horizontal});
  };
  const auto leftView = fade(PAGE_COLOR, CLEAR);
  const auto rightView = fade(CLEAR, PAGE_COLOR)->gravity(Gravity::Right);
  // The padding equals the width of a fade, so the first and last chips can be scrolled clear of
  // both.
  liner->padding(Insets::xy(kFadeWidth, 0));
  return ui()
      .view()
      ->size(kMatch, height)
      ->addViews({
          ui().scrollView(Axis::Horizontal)->height(height)->addView(liner),
          leftView,
          rightView,
      });
}

void TagsView::update(const std::vector<LabelItem>& items) {
  std::vector<LabelItem> usable;
  // Filtering comes before the limit of three, so an empty or overlong text does not use up a
  // chip.
  std::ranges::copy_if(items, std::back_inserter(usable), [](const LabelItem& item) {
    return !item.text.empty() && strings::utf8_len(item.text) <= kLongestText;
  });
  liner->gone(usable.empty());
  if (!usable.empty()) reload(usable);
}

void TagsView::reload(const std::vector<LabelItem>& items) {
  for (size_t i = 0; i < tagArr.size(); ++i) {
    tagArr[i].contentView->gone(i >= items.size());
    if (i >= items.size()) continue;
    tagArr[i].imageIcon->image(items[i].icon);
    tagArr[i].titleL->text(items[i].text);
    if (scrolls()) context().print(items[i].icon);
  }
}

size_t TagsView::getByteCount(std::string_view text) {
  size_t count = 0;
  for (size_t at = 0; at < text.size(); ++count) {
    const auto lead = static_cast<uint8_t>(text[at]);
    // The lead byte gives the length of the character: 0xE4 is 228, above 223, so it takes 3
    // bytes. "a中" has 4 bytes and is counted in two steps, 1 and 3. A character cut off at the end
    // still counts as one.
    at += lead > 239 ? 4 : lead > 223 ? 3 : lead > 191 ? 2 : 1;
  }
  return count;
}

}  // namespace vexa
