#pragma once

#include "scripting/debugger/Agent.h"

// The agent's eye on the running scripts: it decides on which lines they stop.
namespace vexa::debugger {

// Hooks the thread for line, call and return events. The hook finds its agent through the extra space
// (`lua_getextraspace`) of that thread and of the main one, since a look into the registry on every line
// would cost more than all the rest.
void installHook(lua_State* L, lua_State* thread, AgentBox& agent);
void removeHook(lua_State* thread);

}  // namespace vexa::debugger
