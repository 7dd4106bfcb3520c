/*
 * Provides the two ways out of the match card: leaving for another page, and closing by the cross.
 */
#include "pages/matchcard/Card.h"

namespace vexa::matchcard {

void leaveFor(Window& window, std::string_view gotoString) {
  // Without a target the card stays open, so a tap cannot close it and lead nowhere.
  if (gotoString.empty()) return;
  window.open(gotoString, Transition::None);
  window.close();
}

Ref<View> closeControl(const PageContext& context) {
  Window& window = context.window;
  return window.ui()
      .image(context.iconUrl("ic_close.png"))
      ->size(30, 30)
      ->gravity(Gravity::Right)
      ->margin(Insets::all(kGutter))
      ->onClick(window.bound([&window] { window.close(); }));
}

}  // namespace vexa::matchcard
