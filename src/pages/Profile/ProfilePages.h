#pragma once

namespace vexa {

class Registry;

// Registers the page files of the Profile package.
void registerProfilePages(Registry& registry);

}  // namespace vexa
