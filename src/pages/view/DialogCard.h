#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// A dim layer over the window with a white card in its middle: a title, a message, and two buttons of equal
// width, the light one first. The card takes the taps that land on it.
//
//   make<DialogCard>(DialogCard::Spec{.message = "网络错误", .cancel = {"放弃", close}, .confirm = {"重试",
//   retry}})
class DialogCard : public BaseView {
 public:
  struct Choice {
    std::string text;
    Action onClick;
  };

  struct Spec {
    // An empty one takes no room.
    std::string title;
    std::string message;
    Choice cancel;
    Choice confirm;
    Action onTapOutside;
  };

  Ref<LinearLayout> card;
  Ref<Label> titleLabel;
  // Centred, on any number of lines.
  Ref<Label> messageLabel;
  Ref<Label> cancelButton;
  Ref<Label> confirmButton;

  void autoInit(Spec spec);
  // For a message with links.
  void setMessage(RichText message);
};

}  // namespace vexa
