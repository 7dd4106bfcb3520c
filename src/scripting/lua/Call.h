#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <lua.hpp>

namespace vexa::lua {

// What went wrong: the error's message followed by its traceback. Empty after a success.
using Error = std::optional<std::string>;

// Calls the function that lies under its `arguments` on the stack. A success leaves `results` values in
// their place (all of them with LUA_MULTRET), a failure none.
[[nodiscard]] Error protectedCall(lua_State* L, int arguments, int results);

// Hands a C function the light userdata that its caller passes it, as the argument of a protected call. A
// script can find that function on the stack and call it with any value; only the handed one is taken, once.
class Handover {
 public:
  explicit Handover(const void* given) : before_(std::exchange(pending_, given)) {}
  Handover(const Handover&) = delete;
  Handover& operator=(const Handover&) = delete;
  ~Handover() { pending_ = before_; }

  // What the innermost handover gives, when the value at `index` is that; raises for anything else.
  static void* take(lua_State* L, int index);

 private:
  static thread_local const void* pending_;
  const void* before_;
};

// Compiles and runs source text (never a binary chunk), which messages call `name`.
[[nodiscard]] Error run(lua_State* L, std::string_view source, std::string_view name, int results = 0);

// Raises exactly this text, with no position in front.
[[noreturn]] void raise(lua_State* L, std::string_view message);

// Pushes the object's method and the object, ready for the arguments; nothing when it has no such method.
bool pushMethod(lua_State* L, int object, const char* name);

// Calls the global `print`, which a script may have replaced, with the values on top of the stack, and pops
// them.
void printValues(lua_State* L, int count);
void printLine(lua_State* L, std::string_view text);

}  // namespace vexa::lua
