#pragma once

#include "pages/login/biz/birthday/Date.h"
#include "pages/login/common/WheelSheet.h"

namespace vexa::login {

// Picks a birthday, and shows its age and star sign. A date under 18 turns itself back to the latest allowed.
class BirthdayMainView : public WheelSheet {
 public:
  // A date outside the wheels selects the nearest rows.
  void autoInit(Date birthday);

 private:
  Ref<View> facts();
  Ref<View> fact(const Ref<ImageView>& picture, const Ref<Label>& text) const;

  int firstYear() const;
  std::vector<std::string> getYears() const;
  size_t yearIndex() const { return current_.year - firstYear(); }

  void initListener();
  void notifyDaysChanged();
  void notifyAgeAndConst();
  void snapBack();
  void confirm();

  Date today_;
  // Always a real date, and what the wheels show.
  Date current_;
  int age_ = 0;

  Ref<Wheel> years_;
  Ref<Wheel> months_;
  Ref<Wheel> days_;
  Ref<Label> ageLabel_;
  Ref<Label> signLabel_;
  Ref<ImageView> signPicture_;
};

}  // namespace vexa::login
