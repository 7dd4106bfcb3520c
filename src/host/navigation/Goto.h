#pragma once

#include <optional>
#include <string>

#include "host/value/Value.h"

namespace vexa {

inline constexpr std::string_view kGotoPage = "goto_lua_page";
inline constexpr std::string_view kGotoHalfSheet = "goto_Half_ScrollBase";

// A goto string, read: the action and its parameters.
struct Goto {
  std::string action;
  Map parameters;

  // Reads {"goto": {"pageName", "param"}}, {"m": {"a", "prm"}} and "[title|action|parameter]". Parameters
  // may be an object or its JSON text; any other text is taken as {"url": text}.
  static std::optional<Goto> parse(std::string_view gotoString);
  std::string toString() const;
};

// The page file that an address names: ".../PACKAGE/v-/1.x/sources/FILE?QUERY".
struct PageName {
  std::string package;
  std::string file;

  static std::optional<PageName> of(std::string_view address);
  std::string toString() const { return package + "/" + file; }
};

}  // namespace vexa
