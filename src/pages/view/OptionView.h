#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A row of the option card: an icon, if it has one, and a title.
class OptionTag : public BaseView {
 public:
  Ref<Label> titleLabel;

  void autoInit(std::function<void(Label& title)> tapBlock);
  // Gives the width that the row counts for.
  double setIconTitle(std::string_view iconUrl, std::string_view title);

 private:
  Ref<ImageView> icon_;
};

// A card of options that grows out of the page's top right corner; a tap outside closes it, and a tap on a
// row does not. In the publish package (`SitePopView`) it drops down instead, and marks no row.
class OptionView : public BaseView {
 public:
  struct Option {
    std::string title;
    std::string icon;
  };
  using Block = std::function<void(const std::string& title)>;
  static constexpr double kMinWidth = 148;

  Ref<View> card;
  // The size that the animations reckon with; the card's own follows its rows.
  double width = kMinWidth;
  double height = 0;

  void autoInit(double marginRight = 15, Block block = {});
  // Replaces the rows.
  void setOptions(const std::vector<Option>& options);
  void show(double marginTop);
  // Does nothing while the card is closing.
  void dismiss();
  // Makes this title the only bold one.
  void resetSelected(const Label& label);

 private:
  // How the card stands, relative to its resting place.
  struct Stance {
    Point offset;
    Point scale{1, 1};
    double alpha = 1;
  };

  bool dropsDown() const { return context().package.sharedViews.dropDownOptions; }
  Stance folded() const;
  void fadeLayer(double from, double to, double seconds);
  void moveCard(const Stance& from, const Stance& to, Timing timing, Action done = {});
  void stopMoving();

  Block block_;
  std::vector<Ref<OptionTag>> rows_;
  std::vector<Timer> moves_;
  bool closing_ = false;
};

using SitePopView = OptionView;

}  // namespace vexa
