#pragma once

#include "pages/util/BaseEntryFile.h"
#include "pages/view/DialogCard.h"

namespace vexa::publish {

class PublishHintView : public DialogCard {
 public:
  void autoInit();
  // An empty message leaves the one of a network error in place.
  void subTitle(std::string_view message);
};

// Tells why uploading or stylising failed, in the words of its parameter "subTitle", and offers a retry.
class PublishHintDialogPage : public BaseEntryFile {
 public:
  void autoInit();
};

}  // namespace vexa::publish
