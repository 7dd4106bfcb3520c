#pragma once

#include <string>
#include <string_view>

namespace vexa {

// Everything but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
// A broken escape stays as it is.
std::string percentDecode(std::string_view text);

}  // namespace vexa
