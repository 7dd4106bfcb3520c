#include "pages/login/biz/avatar/AvatarScrollView.h"

#include <cmath>

#include "host/navigation/Phone.h"

namespace vexa::login {
namespace {

// What the strip leaves of the screen's width.
constexpr double kBesideStrip = 81;
constexpr double kSide = 50;
constexpr double kPitch = 58;
constexpr double kStep = 0.5;
constexpr double kFadeWidth = 68;

}  // namespace

void HeadAnimationView::autoInit() {
  const auto fade = [this](Color from, Color to) {
    return ui().view()->size(kFadeWidth, kMatch)->gradient(Gradient{from, to, Axis::Horizontal});
  };
  track_ = ui().view()->fillParent()->clipToBounds(true);
  contentView = ui().view()
                    ->size(width(), kSide)
                    ->addViews({
                        track_,
                        fade(PAGE_COLOR, PAGE_COLOR.withAlpha(0)),
                        fade(PAGE_COLOR.withAlpha(0), PAGE_COLOR)->gravity(Gravity::Right),
                    });
}

double HeadAnimationView::width() const {
  return context().kScreenWidth - kBesideStrip;
}

void HeadAnimationView::fillData(std::vector<std::string> list) {
  animation_.cancel();
  track_->removeAllSubviews();
  heads_.clear();

  const size_t count = list.size() * (list.size() < std::ceil(width() / kPitch) ? 2 : 1);
  for (size_t i = 0; i < count; ++i) {
    rightmost_ = kPitch * i;
    const auto grey = static_cast<uint8_t>(100 + context().phone.services.random() % 101);
    const auto view = ui().image(list[i % list.size()])->size(kSide, kSide)->cornerRadius(kSide / 4);
    track_->addView(view->contentMode(ContentMode::AspectFill)->bgColor(white(grey))->offset(rightmost_, 0));
    heads_.push_back({view, rightmost_});
  }
  if (count > 0) startAnimation();
}

void HeadAnimationView::startAnimation() {
  animation_ = scope().animate({.duration = 1, .count = Clock::kForever}, bound([this](double) { step(); }));
}

void HeadAnimationView::step() {
  rightmost_ -= kStep;
  for (auto& [view, left] : heads_) {
    left -= kStep;
    view->offset(left, 0);
    if (left <= -kSide) left = rightmost_ += kPitch;
  }
}

}  // namespace vexa::login
