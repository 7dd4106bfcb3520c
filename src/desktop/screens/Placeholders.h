#pragma once

#include "host/navigation/Window.h"

// The host's screens whose work a desktop does not do. Each is one card that says so.
namespace vexa::desktop {

// Shows the address under "url" and offers to open it in the browser. For anything but an http(s) address it
// closes before it is seen.
void buildWebContainer(Window& window);
// Shows who the user under "targetID" is. It sends no messages.
void buildSingleChat(Window& window);
// A viewfinder with no camera behind it.
void buildQrScanner(Window& window);

}  // namespace vexa::desktop
