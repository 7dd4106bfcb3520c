#pragma once

#include "desktop/app/App.h"

namespace vexa::desktop {

// Real video and sound. The clip is fetched whole, and Qt Multimedia's backend is loaded only when the first
// one has arrived, so no first frame waits for it.
Ref<MediaPlayer> openSystemMedia(App& app, const std::string& address,
                                 DesktopGraphics::MediaListener listener);

}  // namespace vexa::desktop
