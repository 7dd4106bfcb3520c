#pragma once

#include "desktop/screens/Scaffold.h"

namespace vexa::desktop {

// The main frame's first tab: the ways to the match card and to the real-avatar prompt.
Ref<View> discoverTab(Window& window);

}  // namespace vexa::desktop
