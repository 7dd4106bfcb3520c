#pragma once

#include <string>

namespace vexa::localapi {

// The HTML of an agreement, the help or the report page; empty for an unknown name.
std::string webPage(std::string_view name);

}  // namespace vexa::localapi
