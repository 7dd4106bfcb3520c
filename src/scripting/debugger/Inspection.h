#pragma once

#include <string>
#include <string_view>

#include "scripting/debugger/Agent.h"
#include "scripting/debugger/Capture.h"

// The two commands that look into stopped scripts. Each takes the command's arguments and gives its reply.
namespace vexa::debugger {

std::string expressionError(std::string_view message);
std::string executionError(std::string_view message);

// EXEC: runs the chunk in `vars`, or in the debuggee's frame that the option `stack` names.
std::string execReply(lua_State* L, const Agent& agent, const Capture& vars, std::string_view chunk);

// STACK: the frames of `thread`; with none, only the globals.
std::string stackReply(lua_State* L, const Agent& agent, lua_State* thread, std::string_view arguments);

}  // namespace vexa::debugger
