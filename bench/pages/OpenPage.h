#pragma once

namespace vexa::bench {

// Adds OpenPage/PACKAGE/FILE for every page file: from its goto string to its first painted frame.
void registerOpenPage();

}  // namespace vexa::bench
