#pragma once

#include "pages/login/biz/birthday/BirthdayMainView.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::login {

// The birthday sheet. Opened with "scene", "year", "month" and "day"; answers with the event
// "BrithdayMainView_save".
class BirthdayEditPage : public BaseEntryFile {
 public:
  void autoInit() {
    window().addView(make<BirthdayMainView>(Date::from(param("year"), param("month"), param("day"))));
  }
};

}  // namespace vexa::login
