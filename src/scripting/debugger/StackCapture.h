#pragma once

#include "scripting/debugger/Agent.h"

namespace vexa::debugger {

// Pushes the thread's frames from its innermost script function out to the main chunk, 98 at most. Each is
//
//   {{name, source, line defined, current line, kind, name kind, short source}, locals, upvalues}
//
// and a variable is {value, value as text} under its name.
void pushStackCapture(lua_State* L, const Agent& agent, lua_State* thread);

}  // namespace vexa::debugger
