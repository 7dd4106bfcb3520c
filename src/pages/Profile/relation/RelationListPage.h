#pragma once

#include "pages/util/BaseEntryFile.h"

namespace vexa::profile {

// The signed-in user's followers, followed users or friends: "type" is "fans", "follow" or "friends".
class RelationListPage : public BaseEntryFile {
 public:
  void autoInit();
  void viewAppear() override;

 private:
  int type_ = 0;
};

}  // namespace vexa::profile
