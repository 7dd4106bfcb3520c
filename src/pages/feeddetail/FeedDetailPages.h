#pragma once

namespace vexa {

class Registry;

// Registers the page files of the feeddetail package.
void registerFeedDetailPages(Registry& registry);

}  // namespace vexa
