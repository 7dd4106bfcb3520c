#pragma once

namespace vexa {

class Registry;

// Registers the page files of the setting package.
void registerSettingPages(Registry& registry);

}  // namespace vexa
