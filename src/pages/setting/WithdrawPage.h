#pragma once

#include "pages/setting/CardsPage.h"

namespace vexa::setting {

// Says what deleting the account means, and asks the server for it.
class WithdrawPage : public CardsPage {
 public:
  void autoInit();

 private:
  void withDrawAction();
};

}  // namespace vexa::setting
