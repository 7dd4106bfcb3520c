#pragma once

#include "desktop/graphics/Sources.h"

namespace vexa::desktop {

// The packaged pictures and animations are the content host's drawings, made in the process, so that they are
// there with any API.
Sources::Artist packagedArt();

}  // namespace vexa::desktop
