#pragma once

namespace vexa {

class Registry;

// Registers the page files of the matchcard package.
void registerMatchCardPages(Registry& registry);

}  // namespace vexa
