#pragma once

#include "pages/setting/CardsPage.h"

namespace vexa::setting {

// Leads to the blacklist and to the deletion of the account.
class PrivacyPage : public CardsPage {
 public:
  void autoInit();
};

}  // namespace vexa::setting
