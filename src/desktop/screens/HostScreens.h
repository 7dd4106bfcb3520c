#pragma once

#include <string_view>

namespace vexa {
class Phone;
class Registry;
}  // namespace vexa

namespace vexa::desktop {

// Adds the stand-ins for the host's own screens, by their action names.
void registerScreens(Registry& registry);

// Replaces whatever is open with the main frame, or with the welcome page when nobody is signed in.
void openFirstScreen(Phone& phone);

}  // namespace vexa::desktop
