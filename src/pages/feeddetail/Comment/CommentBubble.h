#pragma once

#include "pages/model/CommentInfo.h"
#include "pages/model/FeedInfo.h"
#include "pages/util/BaseClass.h"

namespace vexa {
class CommentPanel;
}

namespace vexa::feeddetail {

// Wraps the host's comment panel: keeps what is being commented on, and publishes the text, one at a time.
// On a host without a panel it says so once, and then does nothing.
class CommentBubble : public BaseClass {
 public:
  struct Target {
    Ref<const FeedInfo> post;
    // Without one, the post itself.
    std::optional<CommentInfo> comment;
  };

  void autoInit(const Ref<View>& contentLayer);

  // `callback` gets the answer to each text that is sent for this target, also after another was chosen.
  void handleCommentFeed(Target target, HttpRequestManager::Completion callback, bool noKeyboard);

  void showKeyboard();
  void dismissKeyboard();
  void setInputText(std::string_view text);
  void setPlaceHoler(std::string_view text);
  bool isPanelShowing() const;

  static bool commentEnable(std::string_view text);
  void sendComment(const std::string& text);

 private:
  void published(const Target& target);

  Ref<View> cancelFocusView_;
  Ref<CommentPanel> commentView_;
  Target data_;
  HttpRequestManager::Completion callback_;
  bool sending_ = false;
};

}  // namespace vexa::feeddetail
