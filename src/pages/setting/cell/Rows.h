#pragma once

#include "pages/model/UserProfile.h"
#include "pages/setting/cell/SettingBaseCell.h"

namespace vexa::setting {

// A row with a title, and at its right a message and an arrow.
class MessageCell : public BaseView {
 public:
  static constexpr std::string_view kClassName = "";

  Ref<Label> titleLabel;
  Ref<Label> subTitleLabel;
  Ref<ImageView> arrowImgView;

  void autoInit(std::string_view title, std::string_view message, bool showArrow, Action action = {});
};

// The signed-in user's avatar and name, at first as the host's session has them.
class SettingHeaderCell : public SettingBaseCell {
 public:
  static constexpr std::string_view kClassName = "SettingNormalCell";

  void autoInit();
  // Without a profile it shows the stored one.
  void bindData(std::optional<UserProfile> profile);

 private:
  Ref<ImageView> avatar_;
  Ref<Label> name_;
};

}  // namespace vexa::setting
