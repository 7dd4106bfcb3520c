#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vexa::localapi {

// Whether two names are one to SQLite, which folds only ASCII letters.
bool sameName(std::string_view one, std::string_view other);

// Each column's name, unquoted, and definition in a CREATE TABLE statement, as written there but for
// comments; a table's constraints are left out.
std::vector<std::pair<std::string, std::string>> columnDefinitions(std::string_view create);

}  // namespace vexa::localapi
