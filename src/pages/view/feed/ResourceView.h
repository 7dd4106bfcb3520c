#pragma once

#include "host/services/FeedList.h"
#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {

// What a post points to, such as a place.
struct Resource {
  struct Button {
    std::string text;
    Color textColor = CLEAR;
    Color bgColor = CLEAR;
    std::string gotoStr;

    static Button from(const Value& record);
  };

  std::string title;
  std::string desc;
  std::string icon;
  std::string action;
  std::optional<Button> button;

  static Resource from(const Value& record);
};

// The card under a post that presents its resource. Taps go to the feed list's action handler and are
// reported to its record centre.
class ResourceView : public BaseView {
 public:
  void autoInit(FeedInfo feedData, std::weak_ptr<FeedActionHandler> actionHandler = {});
  // Sends an exposure record each time. Without a resource the card is hidden.
  void showResource(const std::optional<Resource>& resource, FeedInfo data = {});

 private:
  void recordExposure(const FeedInfo::PoiProfile& place);
  void cardTapped();
  void buttonTapped();
  void handOver(const FeedInfo& post, const std::string& gotoString) const;
  std::string realAction() const;
  void reportTap(std::string_view kind) const;

  FeedInfo feedData_;
  std::weak_ptr<FeedActionHandler> actionHandler_;
  Resource resource_;
  FeedInfo data_;

  Ref<ImageView> icon_;
  Ref<Label> title_;
  Ref<Label> category_;
  Ref<Label> description_;
  Ref<View> button_;
  Ref<Label> buttonText_;
};

}  // namespace vexa
