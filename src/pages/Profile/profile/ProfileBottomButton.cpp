/*
 * Builds the chat card that floats above the bottom edge, and tells other views how much room to
 * leave for it.
 */
#include "pages/Profile/profile/ProfileBottomButton.h"

namespace vexa::profile {
namespace {

constexpr double kHeight = 70;

}  // namespace

void ProfileBottomButton::autoInit() {
  const auto caption = ui().row()
                           ->gravity(Gravity::Center)
                           ->addViews({
                               icon("profile_chat.png")->size(22, 22)->gravity(Gravity::CenterY),
                               label("私聊", 17, DARK_0, PF_MEDIUM)->marginLeft(8)->gravity(Gravity::CenterY),
                           });
  contentView = ui().view()
                    ->size(context().kScreenWidth - 30, kHeight)
                    ->gravity(Gravity::Bottom | Gravity::CenterX)
                    ->marginBottom(top(context()) - kHeight)
                    ->bgColor(WHITE)
                    ->cornerRadius(25)
                    ->shadow(Shadow())
                    ->addView(caption);
}

// The card's height plus the gap under it: 70 + 20 = 90 with a home indicator lower than 10, else
// 70 + 40 = 110. autoInit takes the height off again for its margin, so both follow from this one
// sum.
double ProfileBottomButton::top(const PageContext& context) {
  return kHeight + (context.homeIndicatorHeight < 10 ? 20 : 40);
}

}  // namespace vexa::profile
