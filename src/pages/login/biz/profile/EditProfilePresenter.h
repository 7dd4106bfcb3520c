#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::login {

// The profile form's requests, all with alerts on.
class EditProfilePresenter : public BaseClass {
 public:
  using Completion = HttpRequestManager::Completion;

  // Registers a new user, and on success enters the app.
  void loginAuth(const Map& map = {});
  // The signed-in user's own.
  void getProfile(Completion callback);
  // Whether a nickname may be taken.
  void checkNickName(const std::string& name, Completion callback);
};

}  // namespace vexa::login
