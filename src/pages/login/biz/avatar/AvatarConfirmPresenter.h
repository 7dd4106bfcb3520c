#pragma once

#include "pages/login/biz/avatar/AvatarConfirmMainView.h"

namespace vexa::login {

// Fetches the options, and polls for the generated avatar behind the modal indicator.
class AvatarConfirmPresenter : public BaseClass {
 public:
  // The picture on its background colour, its id and that colour; empty until a result has matched.
  std::string imageUrl;
  std::string imgGuid;
  Value autoAddBgColor;
  // The id of the picture alone.
  std::string resultGuid;

  void autoInit(Ref<AvatarConfirmMainView> mainView);
  void getList();
  // Ends at the first matching result, or gives up after the sixth poll.
  void startPolling(const Map& param);

 private:
  void polled(const Answer& answer, bool last);
  void takeResult(const Value& data);

  Ref<AvatarConfirmMainView> mainView_;
  Timer timer_;
  bool polling_ = false;
};

}  // namespace vexa::login
