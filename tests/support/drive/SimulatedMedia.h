#pragma once

#include "desktop/app/App.h"

namespace vexa::test {

// Media players on the phone's clock. Each shows its clip's first frame, in silence, for as long as the clip
// lasts, and fails for what ffmpeg cannot read.
desktop::App::MediaOpener simulatedMedia();

}  // namespace vexa::test
