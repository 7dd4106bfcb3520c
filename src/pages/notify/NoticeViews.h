#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::notify {

// The card that asks the user to switch notifications on. It starts hidden.
class NotificationTip : public BaseView {
 public:
  Ref<Label> titleLabel;
  Ref<Label> subTitleLabel;
  Ref<Label> btn;

  void autoInit(Action onTap);
  void setTitles(std::string_view title, std::string_view subTitle);
};

// Lies over a list without notices, and lets a pull through to it. It starts hidden.
class EmptyView : public BaseView {
 public:
  static constexpr char kNoNotices[] = "你还没有通知哟~";

  void autoInit();
  void bindData(std::string_view text);
  void gone(bool hide) { contentView->gone(hide); }

 private:
  Ref<Label> text_;
};

}  // namespace vexa::notify
