#pragma once

#include "host/ui/TextField.h"
#include "pages/util/BaseEntryFile.h"
#include "pages/view/BottomSheet.h"

namespace vexa::login {

// A bottom sheet in which the user types one text of their profile. It brings the keyboard up and rides on
// it.
class TextEditorPage : public BaseEntryFile {
 protected:
  struct Form {
    std::string_view title;
    std::string_view line;
    std::string_view placeholder;
    double fieldHeight = 0;
    size_t maxLength = 0;
    // The opening parameter that holds the present text.
    std::string_view key;
  };

  void build(const Form& form);
  virtual void saveClick() = 0;

  Ref<TextField> edit_;
  // The white card that holds the field.
  Ref<View> card_;

 private:
  Ref<View> fieldCard(const Form& form);
  Ref<View> confirmButton();
  void raiseKeyboard();
  void keyboardChanged(bool showing, double height);

  Ref<BottomSheet> halfContainer_;
  double keyboardHeight_ = 0;
  bool keyboardShowing_ = false;
};

}  // namespace vexa::login
