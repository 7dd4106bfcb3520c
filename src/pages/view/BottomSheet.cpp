/*
 * Lays a column over a dimming view and moves the two together: the dimming by opacity, the column
 * by a vertical offset equal to its measured height. Both slides share one flag, so a sheet on its
 * way out ignores further requests to leave until it slides in again.
 */
#include "pages/view/BottomSheet.h"

#include "pages/view/DimLayer.h"

namespace vexa {
namespace {

constexpr double kRadius = 25;

}  // namespace

void BottomSheet::autoInit(Action onTapOutside) {
  dim = dimLayer(ui(), std::move(onTapOutside));
  panel = ui().column()
              ->width(kMatch)
              ->gravity(Gravity::Bottom)
              ->bgColor(PAGE_COLOR)
              ->corners(Corners::top(kRadius))
              ->swallowsTouches();
  contentView = ui().view()->fillParent()->addViews({dim, panel});
}

Ref<View> BottomSheet::heading(std::string_view title, std::string_view line) const {
  return ui().column()->width(kMatch)->marginTop(30)->addViews({
      label(title, 20, DARK_0, PF_MEDIUM)->gravity(Gravity::CenterX),
      label(line, 14, DARK_0_40)->gravity(Gravity::CenterX)->marginTop(6)->gone(line.empty()),
  });
}

double BottomSheet::panelHeight() const {
  return panel->measure({context().kScreenWidth, context().kScreenHeight}).height;
}

void BottomSheet::slideIn(double seconds) {
  leaving_ = false;
  // Undoes what `slideOut` disabled, so one sheet can be shown again.
  contentView->enabled(true);
  dim->alpha(0)->animateTo({.alpha = 1}, {seconds});
  // The height is measured now: a 300-high panel starts 300 below its place, and content added
  // later is not counted.
  panel->offset(0, panelHeight())->animateTo({.offset = Point()}, {seconds});
}

void BottomSheet::slideOut(Action done, double seconds) {
  // A repeated call returns here, and its `done` is dropped without being run.
  if (std::exchange(leaving_, true)) return;
  contentView->enabled(false);
  dim->animateTo({.alpha = 0}, {seconds});
  panel->animateTo({.offset = Point{0, panelHeight()}}, {seconds}, std::move(done));
}

void BottomSheet::show() {
  window().addView(refTo(this));
  slideIn();
}

void BottomSheet::dismiss() {
  slideOut(bound([this] { contentView->removeFromSuper(); }));
}

}  // namespace vexa
