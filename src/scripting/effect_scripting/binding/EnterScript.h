#pragma once

#include <functional>
#include <stdexcept>

#include <lua.hpp>

namespace vexa::effects {

// A Lua error on its way through C++ code: the message, followed by its traceback.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// How C++ enters the script state. `work` starts on an empty stack, may touch math values and may raise,
// which is thrown here as a ScriptError.
void enterScript(lua_State* L, std::function<void(lua_State*)> work);

}  // namespace vexa::effects
