#pragma once

#include "desktop/facilities/Microphone.h"

namespace vexa::desktop {

// The system's default input device, looked for anew at each take.
class SystemMicrophone : public Microphone {
 public:
  Ref<Take> listen() override;
};

}  // namespace vexa::desktop
