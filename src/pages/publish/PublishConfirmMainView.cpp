/*
 * Lays out the composer as one scrolling column and keeps the place chip in one of two states,
 * with a place or without. The chip stores no place itself: taps either open the picker or report
 * a removal through the callback, and the page calls onLocation once a place is chosen. The text
 * is read from the field when the post is sent, through getEditContent.
 */
#include "pages/publish/PublishConfirmMainView.h"

#include "host/services/LocationAlert.h"
#include "host/ui/Scroller.h"

namespace vexa::publish {
namespace {

constexpr double kBarTop = 47;
constexpr double kEdge = 15;
constexpr double kTextMinHeight = 76;
constexpr double kTextMaxHeight = 150;
constexpr double kChipHeight = 36;
constexpr double kLongestName = 200;
constexpr Color kHintColor = white(0, 0.5);

}  // namespace

void PublishConfirmMainView::autoInit() {
  // Made first, because the column takes it as a child and bindData uses it at the end.
  publishMediaView = make<PublishMediaView>();
  // At least as high as the screen, so that a tap on the blank area below the content also puts
  // the keyboard away.
  const auto parentView = ui().column()
                              ->width(kMatch)
                              ->minHeight(context().kScreenHeight)
                              ->padding({.bottom = kEdge + context().homeIndicatorHeight})
                              ->bgColor(WHITE)
                              ->onClick(bound([this] { editContent->dismissKeyboard(); }))
                              ->addViews({topBar(), textField(), placeChip(), publishMediaView});
  contentView = ui().scrollView()->fillParent()->bgColor(WHITE)->addView(parentView);
  bindData();
}

Ref<NavWidget> PublishConfirmMainView::topBar() {
  nav = make<NavWidget>();
  nav->contentView->margin({kBarTop, kEdge, 0, kEdge});
  nav->other->text("发动态");
  return nav;
}

Ref<View> PublishConfirmMainView::textField() {
  // The field grows with its text from 76 up to 150.
  editContent = context()
                    .EditTextView()
                    ->multiline(true)
                    ->placeholder("可以添加描述")
                    ->font(PF_REGULAR, 16)
                    ->width(kMatch)
                    ->minHeight(kTextMinHeight)
                    ->maxHeight(kTextMaxHeight)
                    ->margin({12, kEdge + 5, 0, kEdge + 5});
  return editContent;
}

Ref<View> PublishConfirmMainView::placeChip() {
  const auto locationImg = icon("vexa_publish_location_img.png")->size(18, 18)->gravity(Gravity::CenterY);
  locationName_ = label({}, 13)->maxWidth(kLongestName)->gravity(Gravity::CenterY)->marginLeft(4);
  // The box is 32 wide around an icon of 16, which gives the finger more room than the icon alone.
  locationCloseContainer_ =
      ui().view()
          ->size(32, kChipHeight)
          ->onClick(bound([this] { removePlace(); }))
          ->addView(icon("vexa_publish_lication_close.png")->size(16, 16)->gravity(Gravity::Center));
  // Has to follow the creation of the label and the close box, as it changes both.
  showNoPlace();
  return ui()
      .row()
      ->height(kChipHeight)
      ->margin({12, kEdge, kEdge, kEdge})
      ->padding({.left = 10})
      ->cornerRadius(15)
      ->border(0.5, white(0, 0.2))
      ->onClick(bound([this] { choosePlace(); }))
      ->addViews({locationImg, locationName_, locationCloseContainer_});
}

void PublishConfirmMainView::onLocation(const Map& place) {
  locationCloseContainer_->gone(false);
  // The close box now fills the chip's right end, so the label gives up the margin of 14 that
  // showNoPlace sets while the box is gone.
  locationName_->text(place["name"].toText())->textColor(DARK_0)->marginRight(0);
}

void PublishConfirmMainView::showNoPlace() {
  locationCloseContainer_->gone(true);
  locationName_->text("添加位置")->textColor(kHintColor)->marginRight(14);
}

// Resets the chip before telling the listener, which drops the place from the data to publish.
// Without a listener only the chip changes.
void PublishConfirmMainView::removePlace() {
  editContent->dismissKeyboard();
  showNoPlace();
  if (locationCancel_) locationCancel_();
}

// iOS asks for the permission only once, so there the host points the user to the system's settings.
void PublishConfirmMainView::choosePlace() {
  editContent->dismissKeyboard();
  // A refusal ends here without a message; the picker opens only with the permission.
  const auto openPicker = bound([this](bool permitted) {
    if (permitted) window().open(toolkit().gotoLuaString("LocationSelectPage.lua?bid=1003679", {}, 0, true));
  });

  auto& location = context().phone.services.location;
  if (!context().IS_IOS) {
    // Outside iOS the request is made at each tap, and the picker waits for its answer.
    location.requestPermission(scope().guard(openPicker));
  } else if (location.hasPermission()) {
    // On iOS the permission is only checked, and if it is there the picker opens at once.
    openPicker(true);
  } else if (const auto alert = context().phone.facilities.find<LocationAlert>()) {
    alert->show({{"state", -1},
                 {"title", "定位服务未开启"},
                 {"message", "您的位置将用来获取所在地的附近信息，帮助您与附近的人更方便地沟通交流"}});
  }
}

}  // namespace vexa::publish
