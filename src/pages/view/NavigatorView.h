#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A complete title bar, the status bar's inset included. Its back item closes the page unless the page gives
// it another handler. Setters that get an empty address or no colour change nothing.
class NavigatorView : public BaseView {
 public:
  // As it was made; `getHeight` is the present one.
  double height = 0;
  Ref<View> leftItem;
  Ref<ImageView> leftImageView;
  Ref<View> rightItem;
  Ref<ImageView> rightImageView;
  Ref<Label> titleLabel;
  // Null for a bar without a hairline.
  Ref<View> line;
  // Both are made at their first use.
  Ref<Label> rightTitleLabel;
  Ref<View> rightPoint;

  void autoInit(std::string_view title, bool hideBottomLine = false);

  Ref<NavigatorView> setBottomLineHidden(bool hidden);
  Ref<NavigatorView> hideBottomLine(bool hide) { return setBottomLineHidden(hide); }
  Ref<NavigatorView> setLeftItemImage(std::string_view url);
  Ref<NavigatorView> setBackItemWhite(bool isWhite);
  Ref<NavigatorView> setRightItemImage(std::string_view url);
  Ref<NavigatorView> setTitle(std::string_view title);
  Ref<NavigatorView> setTitleColor(std::optional<Color> titleColor);
  Ref<NavigatorView> setRightItemTitle(std::string_view text, std::optional<Color> clr = {});
  Ref<NavigatorView> tapLeftItemBlock(Action block);
  Ref<NavigatorView> tapRightItemBlock(Action block);
  Ref<NavigatorView> resetRightItemSize(Size size);
  Ref<NavigatorView> resetHeight(double newHeight);
  double getHeight() const { return contentView->box().height; }
  void showRightPoint(bool show);

 private:
  void leftItemTapped();

  Action leftItemBlock_;
};

}  // namespace vexa
