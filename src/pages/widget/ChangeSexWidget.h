#pragma once

#include "pages/view/DialogCard.h"

namespace vexa {

// The whole view of the page that warns that the sex, its parameter "sex", cannot be changed later. Both of
// its buttons close the page, and "确认" posts the confirmation first.
//
// In the earlier sign-up flow "确认" posts the choice itself, and a tap outside does nothing.
class ChangeSexWidget : public DialogCard {
 public:
  void autoInit();

 private:
  void confirm();
};

}  // namespace vexa
