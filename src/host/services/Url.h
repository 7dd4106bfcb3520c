#pragma once

#include <string>
#include <string_view>

#include "host/value/Percent.h"
#include "host/value/Value.h"

namespace vexa {

// The keys of the address's query with their decoded values, all texts.
Map queryOf(std::string_view url);
std::string_view withoutQuery(std::string_view url);

// Whether the address begins with "http://" or "https://".
bool isWebUrl(std::string_view url);

}  // namespace vexa
