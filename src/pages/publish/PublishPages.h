#pragma once

namespace vexa {

class Registry;

// Registers the page files of the publish package.
void registerPublishPages(Registry& registry);

}  // namespace vexa
