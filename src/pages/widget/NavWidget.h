#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A bare top bar, in the form of its package: a back arrow that closes the page, a title, and one item at the
// right. The page sets their texts, visibility and handlers. Only the titled form (setting, notify, Profile)
// includes the status bar's inset.
class NavWidget : public BaseView {
 public:
  static constexpr double kRowHeight = 60;

  Ref<ImageView> back;
  Ref<Label> title;
  Ref<Label> other;
  // The row of the three, which is all of the bar except in the titled form.
  Ref<View> parentView;

  void autoInit(std::string_view text = {});

  // Of the titled form.
  static double height(const PageContext& context) { return kRowHeight + context.kStatusBarHeight; }
  double height() const { return height(context()); }

 private:
  void makePlain();
  void makePill();
  void makeTitled();
};

}  // namespace vexa
