#pragma once

#include "localapi/art/Frames.h"

namespace vexa::localapi {

// The loop behind the welcome page: a tilted wall of faces whose columns sway against each other.
Frames welcomeFrames();

}  // namespace vexa::localapi
