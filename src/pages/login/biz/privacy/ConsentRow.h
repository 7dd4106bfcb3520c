#pragma once

#include "pages/util/BaseClass.h"

namespace vexa::login {

// A tick box, unticked at first, beside the sentence that it stands for.
class ConsentRow : public BaseView {
 public:
  bool isAgreePrivacy = false;
  Ref<Label> agreeLabel;

  void autoInit(std::string_view untickedImage);
  // The sentence names these agreements.
  void setAgreements(const RichText& links);
  void tick(bool agreed);

 private:
  void checkImageChanged();

  std::string untickedImage_;
  Ref<ImageView> box_;
};

}  // namespace vexa::login
