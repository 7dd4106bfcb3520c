#pragma once

#include "host/services/Audio.h"
#include "pages/util/BaseEntryFile.h"

namespace vexa::profile {

// For developers, to try a host's audio facility and its saving of videos. No page opens it.
class AudioTestPage : public BaseEntryFile {
 public:
  void autoInit();

 private:
  Ref<View> step(std::string_view title, void (AudioTestPage::*action)());

  void startRecord();
  void endRecord();
  void play();
  void upload();
  void saveSample();

  Ref<AudioObject> audio_;
  std::string path_;
  Ref<Label> outcome_;
};

}  // namespace vexa::profile
