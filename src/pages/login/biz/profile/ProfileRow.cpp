/*
 * Builds one tappable row of the form and later swaps its text. `autoInit` has to run before
 * `show`, because it creates the label that `show` writes to and keeps the placeholder for it.
 */
#include "pages/login/biz/profile/ProfileRow.h"

#include "pages/login/common/LoginViews.h"

namespace vexa::login {
namespace {

constexpr double kHeight = 56;
constexpr Color kPlaceholder = white(0, 0.3);

}  // namespace

void ProfileRow::autoInit(std::string_view title, std::string_view placeholder, Action onClick) {
  placeholder_ = placeholder;
  // The weight gives the value all the width that title and arrow leave, so the right-aligned text
  // ends beside the arrow.
  value_ = label({}, 14)->weight(1)->marginLeft(12)->gravity(Gravity::CenterY)->textAlign(TextAlign::Right);
  contentView = ui().row()
                    ->size(kMatch, kHeight)
                    ->marginTop(10)
                    ->padding({.right = 12, .left = 20})
                    ->bgColor(WHITE)
                    ->cornerRadius(kBarRadius)
                    ->onClick(std::move(onClick))
                    ->addViews({
                        label(title, 15, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterY),
                        value_,
                        icon("ic_profile_nav2.png")->size(20, 20)->marginLeft(2)->gravity(Gravity::CenterY),
                    });
}

void ProfileRow::show(const std::string& value) {
  // Text and colour change together, so showing an empty value turns a filled row back into its
  // placeholder.
  value_->text(value.empty() ? placeholder_ : value)->textColor(value.empty() ? kPlaceholder : DARK_0);
}

}  // namespace vexa::login
