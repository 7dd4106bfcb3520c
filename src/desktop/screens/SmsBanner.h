#pragma once

#include <string_view>

namespace vexa {
class Phone;
}

namespace vexa::desktop {

// Shows an arriving text message with this code for a while, above everything. Touches go through it.
void showSmsBanner(Phone& phone, std::string_view code);

}  // namespace vexa::desktop
