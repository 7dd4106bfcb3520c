#pragma once

#include <lua.hpp>

// The support modules for the math types. Like all modules, they may raise and may leave values on the stack.
namespace vexa::effects {

// XVECTOR2, XVECTOR3 and XVECTOR4.
void openVectors(lua_State* L);
// XMATRIX3 and XMATRIX4.
void openMatrices(lua_State* L);
// XQUATERNION.
void openQuaternion(lua_State* L);
// The arithmetic operators of the six types.
void openOperators(lua_State* L);
// Type tests and products in `math`, the global helpers, and the wrapper of the engine's ray cast.
void openMathLibrary(lua_State* L);

}  // namespace vexa::effects
