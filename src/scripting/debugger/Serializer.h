#pragma once

#include <limits>
#include <string>

#include <lua.hpp>

// Values as Lua source on one line. Keys are sorted, numbers first; metatables are not written; userdata and
// coroutines become their text.
namespace vexa::debugger {

struct SerializerOptions {
  // Reads the fields of the same names from the value at `index`, if that is a table.
  static SerializerOptions read(lua_State* L, int index);

  bool nocode = false;  // A function is a placeholder instead of its code.
  bool sparse = true;   // False writes the holes of a list as nil.
  double comment = 0;   // Objects down to this level are followed by a comment with their identity.
  double maxlevel = std::numeric_limits<double>::infinity();  // Deeper tables are empty. The outermost is 1.
};

// Text to read. A table met for the second time is "nil --[[ref]]". Raises what a `__tostring` raises.
std::string line(lua_State* L, int index, const SerializerOptions& options);

// A chunk that rebuilds and returns the value, with its shared and self references.
std::string dump(lua_State* L, int index, const SerializerOptions& options);

}  // namespace vexa::debugger
