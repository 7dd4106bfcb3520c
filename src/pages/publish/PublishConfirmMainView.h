#pragma once

#include "host/ui/TextField.h"
#include "pages/publish/PublishMediaView.h"
#include "pages/widget/NavWidget.h"

namespace vexa::publish {

// What the composer shows, from the top: the bar with the publish button, the text, the place chip, the
// photo.
class PublishConfirmMainView : public BaseView {
 public:
  // Its `other` is the publish button.
  Ref<NavWidget> nav;
  Ref<TextField> editContent;
  Ref<PublishMediaView> publishMediaView;

  void autoInit();

  const std::string& getEditContent() const { return editContent->text(); }
  void onLocation(const Map& place);
  // Hears that the user has taken the place off the chip.
  void setLocationCancel(Action callback) { locationCancel_ = std::move(callback); }
  void bindData() { publishMediaView->bindData(); }

 private:
  Ref<NavWidget> topBar();
  Ref<View> textField();
  Ref<View> placeChip();
  void choosePlace();
  void removePlace();
  void showNoPlace();

  Ref<Label> locationName_;
  Ref<View> locationCloseContainer_;
  Action locationCancel_;
};

}  // namespace vexa::publish
