#pragma once

namespace vexa {

class Registry;

// Registers the page files of the notify package.
void registerNotifyPages(Registry& registry);

}  // namespace vexa
