#pragma once

#include "pages/matchcard/ProfileHandle.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa {
class TagsView;
}

namespace vexa::matchcard {

class ChatButton;
class CoversRow;
class UserHeadsView;

// A dialog with one nearby user, drawn by the server. It closes on the way to their profile or to a chat.
class MatchCardPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  void makeContent();
  Ref<View> nameRow();
  Ref<View> dividerRow();
  void showContent();
  void showError();

  void requestData(bool isRetry);
  void fillData(const MatchCardInfo& info);
  void recordExposure(const std::string& userId);
  void openChat(const std::string& userId);

  Ref<ProfileHandle> handle_;
  // Retries may overlap; the first user to arrive stays.
  bool isFilled_ = false;

  Ref<LinearLayout> card_;
  // What the card holds unless it shows a failure.
  Ref<LinearLayout> content_;
  Ref<UserHeadsView> heads_;
  Ref<Label> name_;
  Ref<ImageView> sexIcon_;
  Ref<Label> ageLine_;
  Ref<TagsView> tags_;
  Ref<Label> sectionTitle_;
  Ref<CoversRow> covers_;
  Ref<ChatButton> chatButton_;
};

}  // namespace vexa::matchcard
