#pragma once

namespace vexa {

class Registry;

// Registers the page files of the avatar package.
void registerAvatarPages(Registry& registry);

}  // namespace vexa
