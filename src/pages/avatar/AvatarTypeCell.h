#pragma once

#include "pages/avatar/AvatarHandler.h"

namespace vexa::avatar {

inline constexpr auto kReuseKind = "avatar_cell";

// One style group: its heading over a row of avatars. Only one that is ready can be chosen.
class AvatarTypeCell : public BaseView {
 public:
  using Choice = std::function<void(const AvatarItemInfo&)>;

  void autoInit();
  void fillData(const AvatarStyleGroup& group, Choice onChoice);

 private:
  Ref<ListView> avatarRow();
  void tapped(const AvatarItemInfo& item);

  std::vector<AvatarItemInfo> items_;
  Choice onChoice_;
  Ref<Label> heading_;
  Ref<ListView> list_;
};

}  // namespace vexa::avatar
