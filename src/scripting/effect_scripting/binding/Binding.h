#pragma once

#include <lua.hpp>

#include "scripting/effect_scripting/engine/Engine.h"

// The engine's script binding: its classes and functions in the namespace `engine`, the support table
// `binding`, and the globals `g_pXEngine`, `g_pXUIManager`, `SubviewPrimitive` and `XG_CastRay`.
namespace vexa::effects {

// The state shares the engine's ownership until it is closed. May raise.
void bindEngine(lua_State* L, const Shared<Engine>& engine);

// The engine of this state.
Shared<Engine> engineOf(lua_State* L);

// The areas that `bindEngine` is made of.
void bindEvents(lua_State* L);
void bindScene(lua_State* L);
void bindViews(lua_State* L);
void bindAudio(lua_State* L);
void bindEffects(lua_State* L);

}  // namespace vexa::effects
