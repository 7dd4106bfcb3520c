#pragma once

#include <string_view>

#include "scripting/effect_scripting/engine/Engine.h"
#include "scripting/effect_scripting/library/Files.h"
#include "scripting/lua/State.h"

namespace vexa::effects {

// An effects engine with its script state: the engine's classes are bound and the support modules loaded,
// so effect scripts can run. It converts to the pointer that the Lua API takes.
class EffectState {
 public:
  // `preamble` is Lua source that runs between the binding and the support modules. When it fails, or makes
  // a module fail, this throws a ScriptError.
  explicit EffectState(EngineSettings settings = {}, std::string_view preamble = {});
  ~EffectState();

  // Its events throw a ScriptError when a script's handler raises.
  Engine& engine() const { return *engine_; }
  operator lua_State*() const { return state_; }

 private:
  // The state's allocator refers to it, so it ends after the state.
  Streams streams_;
  // The engine refers to script values, so it has to end before the state does. This member lets go of it
  // first, and the state's own share ends while the state closes.
  lua::State state_;
  Shared<Engine> engine_;
};

}  // namespace vexa::effects
