#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/value/Value.h"

namespace vexa {

// Objects become maps and lists become arrays; a null is absent, so its key is left out.
// Gives nothing for text that is malformed, not UTF-8, or nested absurdly deep.
std::optional<Value> parseJson(std::string_view text);

// The keys under which a table that the pages converted from a map or an array keeps that source. A source
// never leaves the app with the table: JSON leaves these keys out of maps and tables at every depth, and what
// is handed on as a value goes through `withoutSources`.
inline constexpr std::string_view kMapSourceKey = "__oriMap";
inline constexpr std::string_view kArraySourceKey = "__oriArr";
bool isSourceKey(std::string_view key);
// A table's key, which is one of these only when it is text.
bool isTableSourceKey(const Value& key);

// Always gives well-formed JSON: broken UTF-8 becomes U+FFFD, and what JSON cannot hold (an object, an
// infinity, a container inside itself) becomes null. A table is a list when it has a list part or was
// converted from an array.
std::string toJson(const Value& value);

// The value itself when it holds no source key at any depth; else a copy without them, in which only the
// containers on the way to one are new. Tables stay tables, except that an empty converted list becomes an
// empty array, so that the copy is written as JSON the same; so does the map that such a list is made into.
Value withoutSources(const Value& value);

}  // namespace vexa
