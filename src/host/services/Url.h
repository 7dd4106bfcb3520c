#pragma once

#include <string>
#include <string_view>

#include "host/value/Value.h"

namespace vexa {

// Everything but letters, digits and "-._~" becomes %XX.
std::string percentEncode(std::string_view text);
// A broken escape stays as it is.
std::string percentDecode(std::string_view text);

// The keys of the address's query with their decoded values, all texts.
Map queryOf(std::string_view url);
std::string_view withoutQuery(std::string_view url);

// Whether the address begins with "http://" or "https://".
bool isWebUrl(std::string_view url);

}  // namespace vexa
