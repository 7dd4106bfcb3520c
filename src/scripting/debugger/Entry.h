#pragma once

#include "scripting/debugger/Agent.h"

// The operations of the module that open, serve and end a session.
namespace vexa::debugger {

// Writes a port that is a number, or a text that reads as one, as the whole number that it is. False, and
// nothing written, when it is no whole number from 0 to 65535; any other value is the socket's to judge.
bool acceptsPort(lua_State* L, int index);

// Connects through the module's `connect` to the host and port that are the running operation's arguments,
// or else to those named last, and begins a session. Prints why when it cannot.
bool connectSession(lua_State* L, Agent& agent);

namespace operations {

int connect(lua_State* L);
int start(lua_State* L);
int listen(lua_State* L);
int handle_socket_command_message(lua_State* L);
int output(lua_State* L);
int finish(lua_State* L);
int done(lua_State* L);

}  // namespace operations
}  // namespace vexa::debugger
