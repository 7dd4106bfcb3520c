#pragma once

#include "pages/setting/CardsPage.h"
#include "pages/setting/cell/Rows.h"

namespace vexa::setting {

// The user's header, the ways to the other settings and to the web pages, and signing out.
class SettingPage : public CardsPage {
 public:
  void autoInit();
  void viewAppear() override;

 private:
  struct Option {
    std::string_view name;
    std::string gotoStr;
  };
  std::vector<Option> OptionList() const;
  void editProfile();
  void logoutAction();
  // The hidden way to Android's QR scanner: eleven taps on the title.
  void dealTest();

  Ref<SettingHeaderCell> header_;
  int64_t lastTap_ = 0;
  int tapCount_ = 0;
};

}  // namespace vexa::setting
