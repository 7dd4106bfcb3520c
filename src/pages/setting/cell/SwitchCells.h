#pragma once

#include "pages/setting/cell/SettingBaseCell.h"

namespace vexa::setting {

// A row with a switch. It changes only when it is told to.
class SwitchCell : public BaseView {
 public:
  static constexpr std::string_view kClassName = "SwitchView";

  // `block` gets the state on show when the switch is tapped.
  void autoInit(std::string_view title, std::function<void(bool open)> block);
  void setOpen(bool open, bool animated);

 private:
  std::optional<bool> open_;
  Ref<View> on_;
  Ref<View> off_;
};

// The switch "新消息", which announces its own changes to the other pages.
class NotificationRichCell : public SettingBaseCell {
 public:
  void autoInit();
  void bindValue(bool value, bool pushAllowed);

 private:
  void flip();

  bool open_ = false;
  bool pushAllowed_ = false;
  Ref<ImageView> picture_;
};

}  // namespace vexa::setting
