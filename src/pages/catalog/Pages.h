#pragma once

namespace vexa {

class Registry;

// Registers the page files of every package.
void registerPages(Registry& registry);

}  // namespace vexa
