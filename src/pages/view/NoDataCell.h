#pragma once

#include "pages/util/BaseClass.h"

namespace vexa {

// The empty-list placeholder: a picture and one line, centred in its parent.
class NoDataCell : public BaseView {
 public:
  Ref<Label> tipLabel;

  void autoInit(std::string_view picture = "vexa_no_univ.png");
  void setText(std::string_view text) { tipLabel->text(text); }
};

}  // namespace vexa
