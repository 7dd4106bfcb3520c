/*
 * Lays out a back button that closes the window, a centred title and a button that runs the
 * caller's action.
 */
#include "pages/avatar/NavBar.h"

namespace vexa::avatar {
namespace {

constexpr double kRowHeight = 60;
constexpr double kLeastInset = 20;
constexpr double kEdge = 15;

}  // namespace

void NavBar::autoInit(Action onReshoot) {
  // A status bar of 44 gives 104; one of 0 is raised to 20 and gives 80.
  height = std::max(context().kStatusBarHeight, kLeastInset) + kRowHeight;

  const auto back = icon("nav_back.png")->size(40, 40)->onClick(bound([this] { window().close(); }));
  const auto title = label("编辑头像", 18)->width(100)->textAlign(TextAlign::Center);
  const auto reshoot = label("重拍", 14, DARK_0, PF_MEDIUM)
                           ->size(58, 34)
                           ->textAlign(TextAlign::Center)
                           ->cornerRadius(17)
                           ->border(1, white(0, 0.15))
                           ->onClick(std::move(onReshoot));
  // The top padding is the inset alone, 44 of the 104, so the children are centred in the 60 below
  // the status bar.
  contentView = ui().view()
                    ->size(kMatch, height)
                    ->padding({height - kRowHeight, kEdge, 0, kEdge})
                    ->addViews({
                        back->gravity(Gravity::CenterY),
                        title->gravity(Gravity::Center),
                        reshoot->gravity(Gravity::Right | Gravity::CenterY),
                    });
}

}  // namespace vexa::avatar
