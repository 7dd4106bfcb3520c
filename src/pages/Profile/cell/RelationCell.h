#pragma once

#include "pages/model/RelationUser.h"
#include "pages/util/BaseClass.h"

namespace vexa::profile {

// The face of the relation lists' titles and rows.
inline constexpr std::string_view kRelationFont = "PingFangHK-Regular";

// A row of a relation list: a user's picture and name, and the button that follows or unfollows.
class RelationCell : public BaseView {
 public:
  static constexpr double kHeight = 80;

  void autoInit();
  // An empty caption hides the button.
  void fillData(const RelationUser& user, std::string_view caption, Action onButton);

 private:
  Ref<ImageView> avatar_;
  Ref<Label> name_;
  Ref<Label> button_;
};

}  // namespace vexa::profile
