#pragma once

#include "pages/model/RelationUser.h"
#include "pages/setting/cell/SettingBaseCell.h"

namespace vexa::setting {

// Says what being on the blacklist means.
class BlackItemHeaderCell : public SettingBaseCell {
 public:
  static constexpr double height = 89;

  void autoInit();
};

// A blocked user, with the button that unblocks them.
class BlackItemCell : public SettingBaseCell {
 public:
  void autoInit(std::function<void(const std::string& userId)> block);
  void bindData(const RelationUser& user, size_t row);

 private:
  std::string userId_;
  Ref<ImageView> avatar_;
  Ref<Label> name_;
  Ref<Label> time_;
};

}  // namespace vexa::setting
