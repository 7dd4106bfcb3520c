#pragma once

namespace vexa {

class Registry;

// Registers the page files of the login package.
void registerLoginPages(Registry& registry);

}  // namespace vexa
