#pragma once

#include "host/ui/Wheel.h"
#include "pages/view/BottomSheet.h"

namespace vexa::login {

// A bottom sheet in which one field of the profile is picked on three wheels. A tap outside closes the page.
class WheelSheet : public BottomSheet {
 public:
  void autoInit();

 protected:
  Ref<Wheel> wheel(double fontSize) const;
  // The wheels side by side on a white card, with a band behind their selected rows.
  Ref<View> wheelCard(std::initializer_list<Child> wheels) const;
  Ref<View> confirmButton(Action onClick) const;
  // Runs `report` at once during registration, and in edit mode when `fields` have been saved.
  void saveThen(const Map& fields, Action report);
};

}  // namespace vexa::login
