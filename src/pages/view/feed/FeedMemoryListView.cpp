/*
 * Shows three films side by side in slots that `autoInit` builds once. `bindData` fills one slot
 * at a time, and can be called again to update part of it.
 */
#include "pages/view/feed/FeedMemoryListView.h"

namespace vexa {
namespace {

constexpr double kSideMargin = 15;
constexpr double kSlotGap = 1.5;
constexpr double kSlotHeight = 140;

}  // namespace

void FeedMemoryListView::autoInit() {
  contentView = ui().row()->marginLeft(kSideMargin);
  for (auto& slot : slots_) {
    slot = makeSlot();
    contentView->addView(slot.view->marginLeft(&slot == &slots_.front() ? 0 : kSlotGap));
  }
}

FeedMemoryListView::Slot FeedMemoryListView::makeSlot() const {
  // The two side margins and the two gaps come off the screen's width before it is divided: 375
  // gives (375 - 33) / 3 = 114 for a slot.
  const Slot slot{
      .view = ui().view()->size((context().kScreenWidth - 2 * (kSideMargin + kSlotGap)) / 3, kSlotHeight),
      .cover = ui().image()->fillParent()->contentMode(ContentMode::AspectFill)->bgColor(DARK_50),
      .gradient = ui().view()->size(kMatch, 70)->gradient(Gradient{white(0, 0), white(0, 0.6)}),
      .theme = label("", 14, WHITE, PF_MEDIUM)->gravity(Gravity::CenterX),
      .duration = label("", 10, WHITE_255_80)->gravity(Gravity::CenterX),
  };
  slot.view->addViews({
      slot.cover->hidden(true),
      slot.gradient->gravity(Gravity::Bottom)->hidden(true),
      ui().column()
          ->width(kMatch)
          ->gravity(Gravity::Bottom)
          ->margin(Insets::xy(6, 10))
          ->addViews({slot.theme, slot.duration}),
  });
  return slot;
}

void FeedMemoryListView::bindData(int index, const Text& coverUrl, const Text& themeName,
                                  const Text& durationText, const Text& action) {
  // Positions count from 1, so 0 or 4 is dropped here before it can index outside `slots_`.
  if (index < 1 || index > std::ssize(slots_)) return;
  const Slot& slot = slots_[index - 1];
  if (coverUrl) {
    slot.cover->hidden(false)->image(*coverUrl);
    // The gradient darkens the cover beneath the texts, so it stays hidden until there is a cover.
    slot.gradient->hidden(false);
  }
  if (themeName) slot.theme->text(*themeName);
  if (durationText) slot.duration->text(*durationText);
  // Set on each call, even without an action, so that a slot does not go on opening what it was
  // bound to before.
  slot.view->onClick(bound([this, action] {
    if (action) window().open(*action);
  }));
}

}  // namespace vexa
