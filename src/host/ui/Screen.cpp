#include "host/ui/Screen.h"

#include "host/ui/TextField.h"

namespace vexa {
namespace {

// Filling a list's cells asks for another pass; a page that asks for ever is left to the next frame.
constexpr int kLayoutPasses = 8;

}  // namespace

Screen::Screen(const Device& device, Graphics& graphics, Ref<Scope> scope)
    : device_(device),
      graphics_(graphics),
      ui_(std::make_shared<Stage>(Stage{*this, std::move(scope)})),
      root_(ui_.view()->bgColor(Color::grey(255))) {
  root_->isRoot_ = true;
}

Screen::~Screen() {
  root_->isRoot_ = false;
}

void Screen::layOut() {
  if (std::exchange(layingOut_, true)) return;
  for (int pass = 0; pass < kLayoutPasses && root_->needsLayout_; ++pass) {
    root_->layOut({Limit::exactly(device_.screenWidth), Limit::exactly(device_.screenHeight)});
  }
  layingOut_ = false;
}

void Screen::paint(Canvas& canvas) {
  layOut();
  needsPaint_ = false;
  root_->paint(canvas);
}

void Screen::invalidate() {
  if (!std::exchange(needsPaint_, true) && onInvalidate) onInvalidate();
}

void Screen::focus(const Ref<TextField>& field) {
  const auto earlier = std::exchange(focused_, field).lock();
  if (earlier == field) return;

  // Between the fields of one page the keyboard stays up.
  if (onKeyboard && !(earlier && field && earlier->stage() == field->stage())) {
    if (earlier) onKeyboard(*earlier->stage(), false);
    if (field) onKeyboard(*field->stage(), true);
  }
  if (earlier) earlier->focusChanged(false);
  if (field && field->isFocused()) field->focusChanged(true);
}

}  // namespace vexa
