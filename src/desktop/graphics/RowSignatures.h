#pragma once

#include "desktop/graphics/Scene.h"

namespace vexa::desktop {

// A hash for each row of pixels, of all that a scene draws on it. Rows with the same signature look the
// same, wherever they lie. Texts and pictures count by identity, so signatures can be compared only while
// both scenes exist.
using RowSignatures = std::vector<uint64_t>;

RowSignatures signRows(const Scene& scene, int rows);

// How many rows further down most of the changed rows were before; 0 when nothing has scrolled.
int scrollBetween(const RowSignatures& before, const RowSignatures& now);

}  // namespace vexa::desktop
