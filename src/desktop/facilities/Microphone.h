#pragma once

#include <cstdint>
#include <vector>

#include "host/services/Facilities.h"

namespace vexa::desktop {

// One channel of 16-bit samples.
struct Sound {
  int sampleRate = 16000;
  std::vector<int16_t> samples;
};

// The computer's sound input. Only the app in its window has it.
class Microphone : public Facility {
 public:
  static constexpr std::string_view kName = "Microphone";

  // Listens until it is finished or destroyed.
  class Take {
   public:
    virtual ~Take() = default;
    virtual Sound finish() = 0;
  };

  // Null when there is no device, or it cannot be opened.
  virtual Ref<Take> listen() = 0;
};

}  // namespace vexa::desktop
